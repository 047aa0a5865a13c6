/*
 * Joins one mixer to one output and has an output in place from construction on, so the frame hook
 * calls it without a null check. Get registers the system with the engine on first use, and
 * sources reach the mixer through it. Swapping outputs keeps the mixer and its voices.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/SilentAudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

AudioSystem::AudioSystem() : mixer_(std::make_shared<AudioMixer>()) { SetOutput(std::make_unique<SilentAudioOutput>()); }

AudioSystem::~AudioSystem() {
    if (output_) output_->Close();
}

AudioSystem& AudioSystem::Get() {
    if (AudioSystem* installed = Engine::FindSystem<AudioSystem>()) return *installed;
    auto system = std::make_shared<AudioSystem>();
    Engine::AddSystem(system);
    return *system;
}

void AudioSystem::Install(std::unique_ptr<AudioOutput> output) { Get().SetOutput(std::move(output)); }

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    // The old output is closed and destroyed before the new one opens, so the two do not both move
    // the same voices on.
    if (output_) output_->Close();
    output_.reset();
    if (output && output->Open(mixer_)) {
        output_ = std::move(output);
        return;
    }
    if (output) Log::Warning("Sound output '" + output->name() + "' did not open: sound is silent");
    output_ = std::make_unique<SilentAudioOutput>();
    output_->Open(mixer_);
}

// Playback is counted from the start of each frame, so a sound started during a frame begins with the next one.
void AudioSystem::BeginFrame() { output_->FrameElapsed(Time::unscaledDeltaTime()); }

void AudioSystem::Reset() { mixer_->StopAll(); }

}  // namespace engine
