#pragma once
// The named sound recipes behind AudioClip::Synth, and the building blocks they are made of
// (tones, sweeps, noise bursts, envelopes), open to games that want a sound of their own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

class ClipSynth {
public:
    using Samples = std::vector<float>;
    using Recipe = std::function<Samples()>;

    // Adds or replaces a recipe; clips Synth made before keep their old sound until ClearSynthCache.
    static void Register(const std::string& name, Recipe recipe);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    // Runs the recipe of that name; false (and samples untouched) when there is none.
    static bool TryMake(const std::string& name, Samples& samples);
    // What an unknown name plays.
    static Samples DefaultBeep();

    // A steady tone with short fades at both ends so it starts and stops without a click.
    static Samples Tone(float hertz, float seconds, Waveform wave = Waveform::Sine, float gain = 0.5f);
    // A tone gliding from one pitch to another (evenly in musical pitch).
    static Samples Sweep(float fromHertz, float toHertz, float seconds, Waveform wave = Waveform::Sine,
                         float gain = 0.5f);
    // White noise, the same for the same seed; smoothing in [0, 1) darkens it (0 keeps it white).
    static Samples Noise(float seconds, float gain, float smoothing, uint32_t seed);
    static Samples Silence(float seconds);

    // Multiplies by e^(-rate * t): a struck or exploding sound that dies away.
    static void Decay(Samples& samples, float ratePerSecond);
    // The same, on a sound made in place: `return Decayed(Noise(...), 8);`.
    static Samples Decayed(Samples samples, float ratePerSecond);
    // Linear fade in over the first and out over the last seconds.
    static void Fade(Samples& samples, float fadeInSeconds, float fadeOutSeconds);
    // The same, on a sound made in place.
    static Samples Faded(Samples samples, float fadeInSeconds, float fadeOutSeconds);
    static void Append(Samples& to, const Samples& more);
    // Adds `more` onto `to` from its start, growing `to` when `more` is longer.
    static void MixInto(Samples& to, const Samples& more);
    static int FramesFor(float seconds);
};

}  // namespace engine
