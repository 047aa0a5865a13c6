/*
 * Makes clips from synth recipes or from the caller's samples, and keeps the synth ones in a cache
 * by name so that repeated requests share one clip.
 */
#include "platform/audio/AudioClip.h"

#include <unordered_map>

#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
std::unordered_map<std::string, AudioClipRef>& SynthCache() {
    static std::unordered_map<std::string, AudioClipRef> cache;
    return cache;
}
}  // namespace

AudioClipRef AudioClip::Synth(const std::string& name) {
    auto& cache = SynthCache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::vector<float> samples;
    if (!ClipSynth::TryMake(name, samples)) {
        Log::Warning("No sound named '" + name + "': playing a beep in its place");
        samples = ClipSynth::DefaultBeep();
    }
    AudioClipRef clip = std::make_shared<const AudioClip>(name, std::move(samples));
    // The beep is cached under the unknown name too, which keeps the warning from repeating until
    // the cache is cleared.
    cache.emplace(name, clip);
    return clip;
}

AudioClipRef AudioClip::FromSamples(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

// Clips already handed out live on through their own references.
void AudioClip::ClearSynthCache() { SynthCache().clear(); }

}  // namespace engine
