/*
 * Mixes the playing voices into a mono buffer. Start adds a voice and returns an id, the other
 * calls look the voice up by that id, and Mix or Advance moves every voice on and drops the
 * finished ones. One mutex guards the voices and the master volume, since control calls and the
 * audio thread both use them.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

AudioMixer::VoiceId AudioMixer::Start(AudioClipRef clip, float volume, bool loop) {
    // An empty looping clip would never end nor make a sound.
    if (!clip || clip->sampleCount() == 0) return kNoVoice;
    std::lock_guard lock(mutex_);
    // Ids count up, so the id of a voice that has ended finds nothing rather than a newer voice.
    const VoiceId id = nextId_++;
    voices_.push_back({id, std::move(clip), std::clamp(volume, 0.f, 1.f), loop, 0});
    return id;
}

void AudioMixer::Stop(VoiceId voice) {
    // Declared before the lock so the clip is let go after the lock is (not while the audio thread waits).
    AudioClipRef released;
    std::lock_guard lock(mutex_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    released = std::move(it->clip);
    voices_.erase(it);
}

void AudioMixer::StopAll() {
    std::vector<Voice> released;
    std::lock_guard lock(mutex_);
    // The swap empties the list at once; the old voices are destroyed only after the lock is
    // released.
    released.swap(voices_);
}

// Call with mutex_ held, and drop the pointer before releasing it: adding or erasing voices can
// move the others.
AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
    for (Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const {
    for (const Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.f, 1.f);
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->loop = loop;
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    if (voice == kNoVoice) return false;
    std::lock_guard lock(mutex_);
    return Find(voice) != nullptr;
}

size_t AudioMixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

float AudioMixer::PlaybackTime(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    // Position returns to 0 on each wrap, so for a looping voice this is the time within the
    // current pass.
    return v ? float(v->position) / float(kSampleRate) : 0.f;
}

float AudioMixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = std::clamp(volume, 0.f, 1.f);
}

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + frames, 0.f);
    std::lock_guard lock(mutex_);
    Run(out, frames);
    // Clamped after summing and scaling: two voices at 0.8 add up to 1.6, which a master volume of
    // 0.5 brings to 0.8, while at 1 it is cut to 1.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * masterVolume_, -1.f, 1.f);
}

// Moves the voices on as Mix does but without output, so they still wrap and end on time.
void AudioMixer::Advance(int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    Run(nullptr, frames);
}

// Needs mutex_ held. Adds to out, so the caller clears it first; a null out only moves positions.
void AudioMixer::Run(float* out, int frames) {
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = voice.clip->samples();
        const size_t length = samples.size();
        size_t written = 0;
        while (written < size_t(frames)) {
            // Stops at the buffer's end or the clip's, whichever is nearer. A looping clip of 1000
            // samples at position 900, asked for 256 frames, gives 100, wraps, then gives 156 and
            // stays at 156.
            const size_t chunk = std::min(size_t(frames) - written, length - voice.position);
            if (out) {
                const float* source = samples.data() + voice.position;
                for (size_t i = 0; i < chunk; ++i) out[written + i] += source[i] * voice.volume;
            }
            written += chunk;
            voice.position += chunk;
            if (voice.position < length) break;
            if (!voice.loop) break;
            // Wrapping even when the buffer is just full keeps position below length, so the next
            // chunk is never empty and the loop ends.
            voice.position = 0;
        }
    }
    // Finished voices leave now; erasing keeps the vector's storage, so the audio thread does not allocate.
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.clip->sampleCount(); });
}

}  // namespace engine
