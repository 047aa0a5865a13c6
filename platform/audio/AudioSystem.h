#pragma once
// Hooks sound into the frame loop: owns the mixer and the output, and stops every sound on a reset.
#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    // The installed system; installs one with the silent output the first time sound is needed.
    static AudioSystem& Get();
    // Installs the system if needed and sends sound to this output; falls back to silence when it does not open.
    static void Install(std::unique_ptr<AudioOutput> output);

    AudioMixer& mixer() { return *mixer_; }
    const AudioOutput& output() const { return *output_; }
    void SetOutput(std::unique_ptr<AudioOutput> output);

    int order() const override { return -90; }
    void BeginFrame() override;
    void Reset() override;

private:
    std::shared_ptr<AudioMixer> mixer_;
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace engine
