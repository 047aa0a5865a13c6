#pragma once
// The headless output: plays nothing, but moves playback on with real time so sounds still end.
#include "platform/audio/AudioOutput.h"

namespace engine {

class SilentAudioOutput : public AudioOutput {
public:
    bool Open(std::shared_ptr<AudioMixer> mixer) override;
    void Close() override;
    void FrameElapsed(float realSeconds) override;
    std::string name() const override { return "silent"; }

private:
    std::shared_ptr<AudioMixer> mixer_;
    // Sample frames owed to the mixer but not yet whole.
    double pendingFrames_ = 0;
};

}  // namespace engine
