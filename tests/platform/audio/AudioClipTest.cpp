// Sounds made by name: every built-in recipe gives a short, audible, in-range clip; the number
// stand-ins differ from each other; sweeps go the way they are named; unknown names beep once-warned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {
// This list is kept by hand: a recipe is checked by the test below only if its name appears here.
// The numbers are the names "1" to "16".
std::vector<std::string> BuiltInNames() {
    std::vector<std::string> names = {"beep", "tone", "chirp_up", "chirp_down", "noise", "explosion",
                                      "coin", "jump", "hit",  "click"};
    for (int n = 1; n <= 16; ++n) names.push_back(std::to_string(n));
    return names;
}

// Sign changes per second over a stretch of the clip: a rough pitch.
float CrossingRate(const std::vector<float>& samples, size_t from, size_t to) {
    // A steady tone changes sign twice per cycle, so 440 Hz gives about 880. The result serves to
    // compare stretches of sound, not as a frequency. Zero counts as positive, and the stretch
    // must not be empty because its length is the divisor.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    return float(crossings) * AudioClip::kSampleRate / float(to - from);
}
}  // namespace

TEST(AudioClipTest, EveryBuiltInSoundIsShortAudibleAndInRange) {
    // An unknown name still yields a valid beep that would pass the clip checks below. Only the
    // captured warnings tell a missing recipe from a real one.
    LogCapture log;
    for (const std::string& name : BuiltInNames()) {
        SCOPED_TRACE(name);
        const AudioClipRef clip = AudioClip::Synth(name);
        // A fatal check, since the lines after it read through the clip.
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.005f);
        EXPECT_LT(clip->length(), 2.f);
        float peak = 0;
        for (float s : clip->samples()) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_LE(peak, 1.f);
        EXPECT_GT(peak, 0.1f);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(AudioClipTest, TheSixteenNumbersSoundDifferent) {
    // Compares all 120 pairs sample by sample; two sounds fail only if their samples are identical
    // throughout.
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b)
            EXPECT_NE(AudioClip::Synth(std::to_string(a))->samples(), AudioClip::Synth(std::to_string(b))->samples())
                << a << " and " << b;
}

TEST(AudioClipTest, ChirpsRiseAndFallAsNamed) {
    const auto& up = AudioClip::Synth("chirp_up")->samples();
    const auto& down = AudioClip::Synth("chirp_down")->samples();
    // A sweep's pitch changes along the clip, so the first quarter is compared with the last,
    // where the difference is greatest.
    const size_t quarter = up.size() / 4;
    EXPECT_LT(CrossingRate(up, 0, quarter), CrossingRate(up, 3 * quarter, up.size()));
    EXPECT_GT(CrossingRate(down, 0, quarter), CrossingRate(down, 3 * quarter, down.size()));
}

TEST(AudioClipTest, SynthMakesEachSoundOnceAndShares) {
    // Compares the clip references, not their samples, so two equal but separate clips would fail.
    EXPECT_EQ(AudioClip::Synth("coin"), AudioClip::Synth("coin"));
}

TEST(AudioClipTest, AnUnknownNameBeepsWithOneWarning) {
    LogCapture log;
    const AudioClipRef first = AudioClip::Synth("no-such-sound");
    // The fallback is cached under the unknown name too, so the second request gives the same clip
    // and no new warning.
    const AudioClipRef second = AudioClip::Synth("no-such-sound");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("no-such-sound"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->samples(), ClipSynth::DefaultBeep());
    EXPECT_LT(first->length(), 0.5f);
}

TEST(AudioClipTest, ARegisteredRecipeIsUsedOnceTheCacheIsCleared) {
    ClipSynth::Register("test-blip", [] { return ClipSynth::Tone(1000.f, 0.1f); });
    const AudioClipRef blip = AudioClip::Synth("test-blip");
    EXPECT_EQ(blip->sampleCount(), size_t(ClipSynth::FramesFor(0.1f)));
    // Replacing a recipe does not touch a clip already made from the old one. The new one takes
    // effect only after ClearSynthCache, and the lengths of 0.1 s and 0.2 s tell which recipe was
    // used.
    ClipSynth::Register("test-blip", [] { return ClipSynth::Silence(0.2f); });
    EXPECT_EQ(AudioClip::Synth("test-blip"), blip);
    AudioClip::ClearSynthCache();
    EXPECT_EQ(AudioClip::Synth("test-blip")->sampleCount(), size_t(ClipSynth::FramesFor(0.2f)));
}
