/*
 * Turns real time into whole sample frames for the mixer and carries the fraction over to later
 * calls, so rounding does not make playback drift.
 */
#include "platform/audio/SilentAudioOutput.h"

#include <cmath>

#include "platform/audio/AudioMixer.h"

namespace engine {

bool SilentAudioOutput::Open(std::shared_ptr<AudioMixer> mixer) {
    mixer_ = std::move(mixer);
    pendingFrames_ = 0;
    return mixer_ != nullptr;
}

void SilentAudioOutput::Close() { mixer_.reset(); }

void SilentAudioOutput::FrameElapsed(float realSeconds) {
    // The negated comparison turns NaN away too.
    if (!mixer_ || !(realSeconds > 0)) return;
    pendingFrames_ += double(realSeconds) * AudioMixer::kSampleRate;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    mixer_->Advance(int(whole));
}

}  // namespace engine
