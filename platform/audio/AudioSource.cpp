/*
 * Turns play and stop requests into voices of the shared mixer and remembers their ids: one for
 * the main clip and a list for one-shots, paired by index with a list of their volume scales. Play
 * records the volume and loop flag it started with. The frame update compares the public fields
 * with that record and passes changes on to the remembered voices. Disabling or destroying the
 * component stops them.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string(what) + " on '" + name() + "' ignored: its audio source is disabled or inactive");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    AudioMixer& mixer = AudioSystem::Get().mixer();
    // The old voice is stopped first because the next line overwrites its id, the handle needed to
    // stop it.
    mixer.Stop(mainVoice_);
    mainVoice_ = mixer.Start(clip, volume, loop);
    sentVolume_ = volume;
    sentLoop_ = loop;
}

void AudioSource::Stop() {
    // With no voice on record this returns before AudioSystem::Get, which would otherwise install
    // the sound system just to stop nothing.
    if (mainVoice_ == AudioMixer::kNoVoice && oneShots_.empty()) return;
    AudioMixer& mixer = AudioSystem::Get().mixer();
    mixer.Stop(mainVoice_);
    mainVoice_ = AudioMixer::kNoVoice;
    for (AudioMixer::VoiceId voice : oneShots_) mixer.Stop(voice);
    oneShots_.clear();
    oneShotScales_.clear();
}

void AudioSource::PlayOneShot(AudioClipRef oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("PlayOneShot on '" + name() + "' was given no clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    AudioMixer& mixer = AudioSystem::Get().mixer();
    // Forget finished one-shots so the list stays as long as what still sounds.
    for (size_t i = oneShots_.size(); i-- > 0;) {
        if (!mixer.IsPlaying(oneShots_[i])) {
            // Going from the back keeps the indexes still to be visited valid after an erase.
            oneShots_.erase(oneShots_.begin() + long(i));
            oneShotScales_.erase(oneShotScales_.begin() + long(i));
        }
    }
    // Kept apart from the source volume so SyncVoices can reapply it: scale 0.5 sounds at 0.5
    // under volume 1 and at 0.2 once volume drops to 0.4.
    const float scale = std::max(0.f, volumeScale);
    const AudioMixer::VoiceId voice = mixer.Start(std::move(oneShot), volume * scale, false);
    if (voice == AudioMixer::kNoVoice) return;
    oneShots_.push_back(voice);
    oneShotScales_.push_back(scale);
}

bool AudioSource::isPlaying() const {
    const AudioMixer& mixer = AudioSystem::Get().mixer();
    if (mixer.IsPlaying(mainVoice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](auto voice) { return mixer.IsPlaying(voice); });
}

void AudioSource::SyncVoices() {
    if (volume == sentVolume_ && loop == sentLoop_) return;
    AudioMixer& mixer = AudioSystem::Get().mixer();
    mixer.SetVolume(mainVoice_, volume);
    mixer.SetLoop(mainVoice_, loop);
    for (size_t i = 0; i < oneShots_.size(); ++i) mixer.SetVolume(oneShots_[i], volume * oneShotScales_[i]);
    sentVolume_ = volume;
    sentLoop_ = loop;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }
void AudioSource::Update() { SyncVoices(); }

}  // namespace engine
