#pragma once
// A sound as mono float samples at 44.1 kHz, made in code; clips are shared and never change once made.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // The named sound from the synth recipes, made once and shared; an unknown name gives a short beep
    // (and one warning per name).
    static AudioClipRef Synth(const std::string& name);
    // A clip over samples the caller made (mono, 44.1 kHz, values in [-1, 1]).
    static AudioClipRef FromSamples(std::string name, std::vector<float> samples);
    // Drops the clips Synth has made, so a recipe registered again is used from now on.
    static void ClearSynthCache();

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    size_t sampleCount() const { return samples_.size(); }
    int frequency() const { return kSampleRate; }
    // Length in seconds.
    float length() const { return float(samples_.size()) / float(kSampleRate); }

    AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

private:
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace engine
