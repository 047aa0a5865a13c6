/*
 * Computes mono sounds as vectors of float samples and keeps the ways to make them as recipes in a
 * table looked up by name. A recipe runs when it is asked for, so a successful TryMake computes
 * its samples anew. Tones, sweeps and noise come already faded at both ends; the shaping functions
 * then work on such a vector in place, join another to its end or add another onto it. Lengths
 * given in seconds become sample counts through FramesFor.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/AudioClip.h"

namespace engine {
namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kEdgeFade = 0.004f;

// The shapes span -1 to 1. Triangle starts at -1, peaks at phase 0.5 and comes back down: phase
// 0.25 gives 4 * 0.25 - 1 = 0, and 0.75 gives 3 - 4 * 0.75 = 0.
float WaveAt(Waveform wave, float phase) {
    // phase in [0, 1)
    switch (wave) {
        case Waveform::Sine: return std::sin(kTwoPi * phase);
        case Waveform::Square: return phase < 0.5f ? 1.f : -1.f;
        case Waveform::Triangle: return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
        case Waveform::Saw: return 2.f * phase - 1.f;
    }
    return 0.f;
}

// Stand-in for a spoken player number: (n-1)/4 long low notes, then (n-1)%4+1 short notes,
// all a semitone higher per number, so each number from 1 to 16 has its own rhythm and pitch.
ClipSynth::Samples SpokenNumber(int number) {
    // Twelve numbers up doubles the pitch: 1 sounds at 330 Hz and 13 at 660 Hz.
    const float pitch = 330.f * std::pow(2.f, float(number - 1) / 12.f);
    ClipSynth::Samples out;
    // Number 6 gets 5 / 4 = 1 long note and 5 % 4 + 1 = 2 short ones; number 16 gets 3 and 4.
    for (int i = 0; i < (number - 1) / 4; ++i) {
        ClipSynth::Append(out, ClipSynth::Tone(pitch * 0.75f, 0.16f, Waveform::Triangle, 0.5f));
        ClipSynth::Append(out, ClipSynth::Silence(0.04f));
    }
    for (int i = 0; i < (number - 1) % 4 + 1; ++i) {
        ClipSynth::Append(out, ClipSynth::Tone(pitch, 0.07f, Waveform::Triangle, 0.5f));
        ClipSynth::Append(out, ClipSynth::Silence(0.03f));
    }
    return out;
}

std::map<std::string, ClipSynth::Recipe> BuiltInRecipes() {
    std::map<std::string, ClipSynth::Recipe> recipes;
    recipes["beep"] = [] { return ClipSynth::Tone(880.f, 0.15f, Waveform::Sine, 0.5f); };
    recipes["tone"] = [] { return ClipSynth::Tone(440.f, 0.4f, Waveform::Sine, 0.5f); };
    recipes["chirp_up"] = [] { return ClipSynth::Sweep(400.f, 1600.f, 0.25f, Waveform::Sine, 0.5f); };
    recipes["chirp_down"] = [] { return ClipSynth::Sweep(1600.f, 400.f, 0.25f, Waveform::Sine, 0.5f); };
    recipes["noise"] = [] {
        auto s = ClipSynth::Noise(0.25f, 0.5f, 0.f, 7);
        ClipSynth::Decay(s, 10.f);
        return s;
    };
    recipes["explosion"] = [] {
        auto rumble = ClipSynth::Noise(0.9f, 0.9f, 0.92f, 11);
        ClipSynth::Decay(rumble, 4.f);
        auto thump = ClipSynth::Sweep(120.f, 40.f, 0.5f, Waveform::Sine, 0.6f);
        ClipSynth::Decay(thump, 6.f);
        ClipSynth::MixInto(rumble, thump);
        // At 0.9 s the decay has brought the rumble down to e^(-3.6), about 0.027 of its level;
        // this longer fade eases that remainder out.
        ClipSynth::Fade(rumble, 0.f, 0.05f);
        return rumble;
    };
    recipes["coin"] = [] {
        auto s = ClipSynth::Tone(988.f, 0.07f, Waveform::Square, 0.25f);
        auto high = ClipSynth::Tone(1319.f, 0.25f, Waveform::Square, 0.25f);
        // Decays before the join, so the first note holds its level and the second one rings out.
        ClipSynth::Decay(high, 8.f);
        ClipSynth::Append(s, high);
        return s;
    };
    recipes["jump"] = [] { return ClipSynth::Sweep(300.f, 750.f, 0.2f, Waveform::Square, 0.25f); };
    recipes["hit"] = [] {
        auto s = ClipSynth::Noise(0.12f, 0.6f, 0.6f, 23);
        auto body = ClipSynth::Sweep(220.f, 90.f, 0.12f, Waveform::Triangle, 0.5f);
        ClipSynth::MixInto(s, body);
        // Decays after the mix so that the noise and the body die away together.
        ClipSynth::Decay(s, 25.f);
        return s;
    };
    recipes["click"] = [] {
        auto s = ClipSynth::Noise(0.015f, 0.6f, 0.f, 31);
        ClipSynth::Decay(s, 300.f);
        return s;
    };
    // The number is captured by value because the recipe runs long after the loop variable is
    // gone.
    for (int n = 1; n <= 16; ++n) recipes[std::to_string(n)] = [n] { return SpokenNumber(n); };
    return recipes;
}

std::map<std::string, ClipSynth::Recipe>& Recipes() {
    // Built on the first call, so a Register made while other globals are being initialized finds
    // the table ready.
    static std::map<std::string, ClipSynth::Recipe> recipes = BuiltInRecipes();
    return recipes;
}
}  // namespace

void ClipSynth::Register(const std::string& name, Recipe recipe) { Recipes()[name] = std::move(recipe); }

bool ClipSynth::Has(const std::string& name) { return Recipes().count(name) > 0; }

std::vector<std::string> ClipSynth::Names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes()) names.push_back(name);
    return names;
}

bool ClipSynth::TryMake(const std::string& name, Samples& samples) {
    auto it = Recipes().find(name);
    // Register stores an empty function as it is, and calling one would throw, so such an entry
    // counts as no recipe here.
    if (it == Recipes().end() || !it->second) return false;
    samples = it->second();
    return true;
}

ClipSynth::Samples ClipSynth::DefaultBeep() { return Tone(880.f, 0.15f, Waveform::Sine, 0.5f); }

int ClipSynth::FramesFor(float seconds) {
    // The comparison also sends NaN to zero frames, as it does zero and negative lengths.
    return seconds > 0 ? int(std::lround(seconds * float(AudioClip::kSampleRate))) : 0;
}

ClipSynth::Samples ClipSynth::Tone(float hertz, float seconds, Waveform wave, float gain) {
    return Sweep(hertz, hertz, seconds, wave, gain);
}

ClipSynth::Samples ClipSynth::Sweep(float fromHertz, float toHertz, float seconds, Waveform wave, float gain) {
    Samples out(size_t(FramesFor(seconds)));
    if (out.empty()) return out;
    const float rate = float(AudioClip::kSampleRate);
    // The logarithm needs both pitches positive; otherwise the sound stays at fromHertz.
    // Interpolating the logarithm makes equal times cover equal intervals: 400 to 1600 Hz passes
    // 800 Hz halfway, not 1000.
    const bool glides = fromHertz > 0 && toHertz > 0 && fromHertz != toHertz;
    const float ratio = glides ? std::log(toHertz / fromHertz) : 0.f;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float progress = float(i) / float(out.size());
        const float hertz = glides ? fromHertz * std::exp(ratio * progress) : fromHertz;
        out[i] = gain * WaveAt(wave, float(phase));
        // Phase is summed step by step because the frequency changes between samples; computing it
        // as frequency times time would bend the glide. Dropping the whole turns keeps it in the
        // range WaveAt expects.
        phase += hertz / rate;
        phase -= std::floor(phase);
    }
    Fade(out, kEdgeFade, kEdgeFade);
    return out;
}

ClipSynth::Samples ClipSynth::Noise(float seconds, float gain, float smoothing, uint32_t seed) {
    Samples out(size_t(FramesFor(seconds)));
    // The shifts and xors below turn a zero state into zero again, so seed 0 runs as seed 1.
    uint32_t state = seed ? seed : 1;
    float smoothed = 0;
    // A dark noise is quieter than white noise; louden it back roughly to the asked gain.
    const float makeUp = smoothing > 0 ? 1.f / std::sqrt((1.f - smoothing) / (1.f + smoothing)) : 1.f;
    for (float& sample : out) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = float(state) / float(UINT32_MAX) * 2.f - 1.f;
        // A one-pole low-pass, which scales the variance of white noise by (1 - s) / (1 + s). For
        // s = 0.6 that is 0.25, so the level halves and makeUp is 2. The louder result can pass
        // full scale, hence the clamp.
        smoothed = smoothing * smoothed + (1.f - smoothing) * white;
        sample = std::clamp(gain * smoothed * makeUp, -1.f, 1.f);
    }
    Fade(out, kEdgeFade, kEdgeFade);
    return out;
}

ClipSynth::Samples ClipSynth::Silence(float seconds) { return Samples(size_t(FramesFor(seconds)), 0.f); }

void ClipSynth::Decay(Samples& samples, float ratePerSecond) {
    // A constant factor per sample gives the exponential curve with a single exp call.
    const float step = std::exp(-ratePerSecond / float(AudioClip::kSampleRate));
    float factor = 1.f;
    for (float& sample : samples) {
        sample *= factor;
        factor *= step;
    }
}

ClipSynth::Samples ClipSynth::Faded(Samples samples, float fadeInSeconds, float fadeOutSeconds) {
    Fade(samples, fadeInSeconds, fadeOutSeconds);
    return samples;
}

ClipSynth::Samples ClipSynth::Decayed(Samples samples, float ratePerSecond) {
    Decay(samples, ratePerSecond);
    return samples;
}

void ClipSynth::Fade(Samples& samples, float fadeInSeconds, float fadeOutSeconds) {
    const size_t count = samples.size();
    // Fades are capped at the sound's length, so on a very short sound they overlap and both
    // factors apply. A fade of four samples multiplies by 0, 0.25, 0.5 and 0.75, counted inward
    // from its end; a fade of zero skips its loop and so its division.
    const size_t in = std::min(count, size_t(FramesFor(fadeInSeconds)));
    const size_t out = std::min(count, size_t(FramesFor(fadeOutSeconds)));
    for (size_t i = 0; i < in; ++i) samples[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i) samples[count - 1 - i] *= float(i) / float(out);
}

void ClipSynth::Append(Samples& to, const Samples& more) { to.insert(to.end(), more.begin(), more.end()); }

void ClipSynth::MixInto(Samples& to, const Samples& more) {
    if (more.size() > to.size()) to.resize(more.size(), 0.f);
    // The clamp acts on each mix, so the order of mixing can matter: 0.8 + 0.5 is held at 1, and
    // adding -0.4 afterwards gives 0.6, not 0.9.
    for (size_t i = 0; i < more.size(); ++i) to[i] = std::clamp(to[i] + more[i], -1.f, 1.f);
}

}  // namespace engine
