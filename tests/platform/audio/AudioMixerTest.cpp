// The mixer: volume, summing and clipping, the end of a clip counted in samples, loops, stops,
// and the audio thread pulling while the game starts and stops voices.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/AudioMixer.h"

using namespace engine;

namespace {
// With every sample equal, the mixed output depends only on volumes and on which voices are still
// playing, not on the position in the clip.
AudioClipRef Constant(float value, size_t frames) {
    return AudioClip::FromSamples("constant", std::vector<float>(frames, value));
}

std::vector<float> MixFrames(AudioMixer& mixer, int frames) {
    // The fill value lies outside the mixer's range of -1 to 1, so a frame that Mix left unwritten
    // or only added to would stand out.
    std::vector<float> out(size_t(frames), -9.f);
    mixer.Mix(out.data(), frames);
    return out;
}
}  // namespace

TEST(AudioMixerTest, VolumeScalesEverySample) {
    struct Case {
        float volume;
        float expected;
    };
    // Volume is held between 0 and 1: at 1.5 the 0.5 samples stay at 0.5, and at -1 they are
    // silent rather than inverted.
    const Case cases[] = {{0.f, 0.f}, {0.25f, 0.125f}, {1.f, 0.5f}, {1.5f, 0.5f}, {-1.f, 0.f}};
    for (const Case& c : cases) {
        AudioMixer mixer;
        mixer.Start(Constant(0.5f, 64), c.volume, false);
        for (float sample : MixFrames(mixer, 64)) ASSERT_FLOAT_EQ(sample, c.expected) << "volume " << c.volume;
    }
}

TEST(AudioMixerTest, VoicesAddUpAndTheSumIsHeldWithinOne) {
    AudioMixer mixer;
    mixer.Start(Constant(0.3f, 16), 1.f, false);
    mixer.Start(Constant(0.2f, 16), 1.f, false);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.5f);
    // The sum is now 1.4, which is cut to 1.
    mixer.Start(Constant(0.9f, 16), 1.f, false);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 1.f);
    mixer.SetMasterVolume(0.5f);
    // Master volume applies before the cut: 1.4 × 0.5 = 0.7. Cutting first would give 0.5.
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.7f);
}

TEST(AudioMixerTest, AVoiceEndsOnItsLastSampleAndLeavesSilenceBehind) {
    AudioMixer mixer;
    const auto voice = mixer.Start(Constant(0.5f, 100), 1.f, false);
    MixFrames(mixer, 99);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // One sample of the clip is left, so the end falls inside this buffer: frame 0 still sounds
    // and the other 29 must be written as silence.
    const auto tail = MixFrames(mixer, 30);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(tail[0], 0.5f);
    for (size_t i = 1; i < tail.size(); ++i) ASSERT_FLOAT_EQ(tail[i], 0.f) << "frame " << i;
    EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST(AudioMixerTest, ALoopWrapsAroundUntilStopped) {
    AudioMixer mixer;
    const auto voice = mixer.Start(AudioClip::FromSamples("ramp", {0.1f, 0.2f, 0.3f}), 1.f, true);
    const auto out = MixFrames(mixer, 8);
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f, 0.2f};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << "frame " << i;
    mixer.Advance(300);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.f);
}

TEST(AudioMixerTest, ALoopTurnedOffFinishesItsCurrentPass) {
    AudioMixer mixer;
    const auto voice = mixer.Start(Constant(0.5f, 10), 1.f, true);
    // Fourteen frames of a ten-frame clip leave the voice 4 into its second pass. Five more reach
    // 9, still playing, and the last one ends it.
    mixer.Advance(14);
    mixer.SetLoop(voice, false);
    mixer.Advance(5);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Advance(1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(AudioMixerTest, AdvanceCountsPlaybackExactlyAsMixDoes) {
    AudioMixer mixer;
    std::vector<float> ramp(50);
    // Sample i holds i / 100, so a mixed value gives away the playing position: after 37 skipped
    // frames the next one reads 0.37.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 100.f;
    mixer.Start(AudioClip::FromSamples("ramp", ramp), 1.f, false);
    mixer.Advance(37);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.37f);
}

TEST(AudioMixerTest, NothingStartsForAMissingOrEmptyClipEvenWhenLooping) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.Start(nullptr, 1.f, true), AudioMixer::kNoVoice);
    // A looping empty clip has no sample to wrap round to, so it is refused at the start like a
    // missing one.
    EXPECT_EQ(mixer.Start(AudioClip::FromSamples("empty", {}), 1.f, true), AudioMixer::kNoVoice);
    EXPECT_FALSE(mixer.IsPlaying(AudioMixer::kNoVoice));
    mixer.Stop(AudioMixer::kNoVoice);
    // Stopping a voice that was never started has to be harmless, just like stopping kNoVoice.
    mixer.Stop(12345);
    mixer.Advance(10);
    EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST(AudioMixerTest, TheAudioThreadPullsWhileTheGameStartsAndStopsVoices) {
    AudioMixer mixer;
    const AudioClipRef clip = Constant(0.01f, 300);
    std::atomic<bool> done{false};
    // The thread uses the mixer and the flag by reference, so it has to be joined before they go
    // out of scope.
    std::thread audioThread([&] {
        std::vector<float> buffer(256);
        while (!done) mixer.Mix(buffer.data(), int(buffer.size()));
    });
    // Each pass starts a looping voice and stops the one before, so a handful play at any time.
    AudioMixer::VoiceId previous = AudioMixer::kNoVoice;
    for (int i = 0; i < 2000; ++i) {
        const auto voice = mixer.Start(clip, 0.5f, true);
        mixer.SetVolume(voice, 0.2f);
        mixer.Stop(previous);
        // The voice loops, so it cannot run out however many frames the other thread has mixed
        // meanwhile; only a Stop could end it.
        EXPECT_TRUE(mixer.IsPlaying(voice));
        previous = voice;
    }
    // Must come before the join, as the thread mixes until it sees the flag.
    done = true;
    audioThread.join();
    // The last voice started is still looping at this point, since each pass stops only the one
    // before.
    mixer.StopAll();
    EXPECT_EQ(mixer.playingCount(), 0u);
}
