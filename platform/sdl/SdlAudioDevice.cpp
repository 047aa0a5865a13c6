#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace engine {

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open(std::shared_ptr<AudioMixer> mixer) {
    Close();
    if (!mixer) return false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No sound: SDL audio did not start: ") + SDL_GetError());
            return false;
        }
        startedSubsystem_ = true;
    }
    // The mixer is in place before the device can call back.
    mixer_ = std::move(mixer);
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    // About 12 ms a buffer: a sound starts soon after its tap, and closing the device (which lets two
    // buffers drain) holds up the program's exit only that long.
    wanted.samples = 512;
    wanted.callback = &SdlAudioDevice::Pull;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts our mono float stream to whatever the card takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        Log::Warning(std::string("No sound: the audio device did not open: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_ != 0) {
        // Returns once the callback has finished; it is never called again for this device.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    mixer_.reset();
    if (startedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
    }
}

void SdlAudioDevice::Pull(void* self, uint8_t* stream, int bytes) {
    // Runs on SDL's audio thread: the mixer takes its own lock; nothing here may log or throw.
    auto* device = static_cast<SdlAudioDevice*>(self);
    device->mixer_->Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}

}  // namespace engine
