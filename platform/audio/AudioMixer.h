#pragma once
// Adds up every playing voice into the output stream and counts their playback in samples.
// Thread-safe: the device's audio thread pulls samples while the game starts and stops voices.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioMixer {
public:
    using VoiceId = uint64_t;
    static constexpr VoiceId kNoVoice = 0;
    static constexpr int kSampleRate = AudioClip::kSampleRate;

    // Starts a clip from its beginning; kNoVoice (nothing plays) for a missing or empty clip.
    VoiceId Start(AudioClipRef clip, float volume, bool loop);
    void Stop(VoiceId voice);
    void StopAll();
    void SetVolume(VoiceId voice, float volume);
    void SetLoop(VoiceId voice, bool loop);
    // True until the voice is stopped or, when not looping, has played its last sample.
    bool IsPlaying(VoiceId voice) const;
    size_t playingCount() const;
    // Seconds of the voice played so far (within the current loop); 0 for a voice that is not playing.
    float PlaybackTime(VoiceId voice) const;

    float masterVolume() const;
    void SetMasterVolume(float volume);

    // Writes `frames` mono samples (the sum of all voices, held within [-1, 1]) and moves playback on.
    void Mix(float* out, int frames);
    // Moves playback on exactly as Mix would, without making any sound (the silent output).
    void Advance(int frames);

private:
    struct Voice {
        VoiceId id;
        AudioClipRef clip;
        float volume;
        bool loop;
        size_t position;
    };
    void Run(float* out, int frames);
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float masterVolume_ = 1.f;
};

}  // namespace engine
