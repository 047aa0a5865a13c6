#pragma once
// The sound card through SDL: its audio thread pulls mono 44.1 kHz samples from the mixer.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioOutput.h"

namespace engine {

class SdlAudioDevice : public AudioOutput {
public:
    ~SdlAudioDevice() override;
    bool Open(std::shared_ptr<AudioMixer> mixer) override;
    void Close() override;
    // The device keeps its own clock: nothing to do per frame.
    void FrameElapsed(float) override {}
    std::string name() const override { return "sdl"; }

    bool isOpen() const { return device_ != 0; }

private:
    static void Pull(void* self, uint8_t* stream, int bytes);

    std::shared_ptr<AudioMixer> mixer_;
    uint32_t device_ = 0;
    bool startedSubsystem_ = false;
};

}  // namespace engine
