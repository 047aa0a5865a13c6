#pragma once
// A sound emitter on an object: plays its clip (once or looping) and one-shots over it, through the mixer.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipRef clip;
    // 0..1; changes reach sounds already playing within the frame.
    float volume = 1.f;
    bool loop = false;
    // Plays `clip` each time the source becomes active and enabled.
    bool playOnAwake = true;

    // Plays `clip` from its start, cutting off its previous playing (one-shots go on).
    void Play();
    // Stops `clip` and every one-shot of this source.
    void Stop();
    // Plays a clip once over whatever this source plays, at volume × volumeScale.
    void PlayOneShot(AudioClipRef oneShot, float volumeScale = 1.f);
    // True while `clip` or a one-shot of this source still sounds.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Passes volume and loop changes on to the voices playing.
    void SyncVoices();
    bool CanPlay(const char* what) const;

    AudioMixer::VoiceId mainVoice_ = AudioMixer::kNoVoice;
    std::vector<AudioMixer::VoiceId> oneShots_;
    std::vector<float> oneShotScales_;
    float sentVolume_ = 1.f;
    bool sentLoop_ = false;
};

}  // namespace engine
