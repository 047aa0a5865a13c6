// Audio sources in the frame loop: playback ends with the clip in real time, one-shots overlap,
// volume reaches the samples, and stopping, disabling and resets silence a source.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Plays clips through real engine frames and checks the outcome from two sides: what the source
// reports about itself, and what the shared mixer holds or puts out. The mixer belongs to the
// AudioSystem singleton, so its count covers the voices of each source a test has made. Clips hold
// one constant value, so an expected sample is a plain sum of value times gains, wherever in the
// clip it is read.
class AudioSourceTest : public testing_support::EngineFixture {
protected:
    // The length is cut to whole samples, so 0.5 s holds half of kSampleRate.
    static AudioClipRef Clip(float seconds, float value = 0.5f) {
        return AudioClip::FromSamples("test", std::vector<float>(size_t(seconds * AudioClip::kSampleRate), value));
    }
    AudioSource* MakeSource(AudioClipRef clip) {
        auto* source = Make("Speaker")->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        return source;
    }
    static AudioMixer& mixer() { return AudioSystem::Get().mixer(); }
    // The next sample the output would hear.
    static float NextSample() {
        // A value no test expects, so a mix that wrote nothing could not pass as a correct sample.
        float sample = -9.f;
        mixer().Mix(&sample, 1);
        return sample;
    }
};
}  // namespace

TEST_F(AudioSourceTest, PlayingEndsOnceTheClipHasPlayedOutInRealTime) {
    for (float timeScale : {1.f, 0.f}) {
        SCOPED_TRACE(timeScale);
        Time::SetTimeScale(timeScale);
        AudioSource* source = MakeSource(Clip(0.5f));
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        // 0.45 s falls short of the 0.5 s clip and the next step reaches 0.55 s. With a time scale
        // of 0 game time stands still, so only real time can end the clip.
        StepSeconds(0.45f);
        EXPECT_TRUE(source->isPlaying());
        StepSeconds(0.1f);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysPastItsLengthUntilStopped) {
    AudioSource* source = MakeSource(Clip(0.2f));
    source->loop = true;
    source->Play();
    StepSeconds(1.f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer().playingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClipInsteadOfAddingAVoice) {
    AudioSource* source = MakeSource(Clip(0.5f));
    source->Play();
    StepSeconds(0.3f);
    source->Play();
    EXPECT_EQ(mixer().playingCount(), 1u);
    StepSeconds(0.3f);
    EXPECT_TRUE(source->isPlaying());  // 0.6 s after the first Play, 0.3 s into the second
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource* source = MakeSource(Clip(1.f));
    source->Play();
    source->PlayOneShot(Clip(0.3f));
    StepSeconds(0.2f);
    source->PlayOneShot(Clip(0.3f));
    EXPECT_EQ(mixer().playingCount(), 3u);
    source->Play();  // restarts only the clip
    EXPECT_EQ(mixer().playingCount(), 3u);
    // At 0.4 s the first one-shot's 0.3 s are over, while the second has 0.1 s left and the
    // restarted clip 0.8 s, so two voices remain.
    StepSeconds(0.2f);
    EXPECT_EQ(mixer().playingCount(), 2u);
    // Stop takes the one-shot still sounding along with the clip.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer().playingCount(), 0u);
}

TEST_F(AudioSourceTest, AOneShotAloneKeepsTheSourcePlaying) {
    AudioSource* source = MakeSource(nullptr);
    source->PlayOneShot(Clip(0.3f));
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.35f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndOneShotScaleReachTheSamples) {
    AudioSource* source = MakeSource(Clip(1.f, 0.8f));
    source->volume = 0.5f;
    source->Play();
    EXPECT_FLOAT_EQ(NextSample(), 0.4f);
    source->PlayOneShot(Clip(1.f, 0.8f), 0.25f);
    // The one-shot's part is clip value times its own scale times the source volume: 0.8 * 0.25 *
    // 0.5 = 0.1, on top of the clip's 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(NextSample(), 0.4f + 0.1f);
    // A change while playing is heard from the next frame on, on the clip and the one-shot alike.
    source->volume = 1.f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(NextSample(), 0.8f + 0.2f);
}

TEST_F(AudioSourceTest, DisablingDestroyingOrResettingSilencesTheSource) {
    AudioSource* disabled = MakeSource(Clip(1.f));
    disabled->Play();
    disabled->SetEnabled(false);
    EXPECT_FALSE(disabled->isPlaying());

    AudioSource* deactivated = MakeSource(Clip(1.f));
    deactivated->PlayOneShot(Clip(1.f));
    deactivated->gameObject().SetActive(false);
    EXPECT_FALSE(deactivated->isPlaying());

    AudioSource* destroyed = MakeSource(Clip(1.f));
    destroyed->Play();
    // Destroy waits for the end of the frame, unlike the two cases above, which fall silent at
    // once. The zero count also covers their voices.
    Destroy(&destroyed->gameObject());
    StepFrames(1);
    EXPECT_EQ(mixer().playingCount(), 0u);

    MakeSource(Clip(1.f))->Play();
    Engine::Reset();
    EXPECT_EQ(mixer().playingCount(), 0u);
}

TEST_F(AudioSourceTest, AnInactiveSourceDoesNotPlayAndSaysWhy) {
    AudioSource* source = MakeSource(Clip(1.f));
    source->gameObject().SetActive(false);
    source->Play();
    source->PlayOneShot(Clip(1.f));
    EXPECT_EQ(mixer().playingCount(), 0u);
    // One warning for Play and one for PlayOneShot.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsEnabled) {
    const AudioClipRef clip = Clip(0.5f);
    struct Case {
        bool playOnAwake;
        bool expected;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.playOnAwake);
        // Clip and flag are set in the template, so they are in place before the copy is enabled;
        // MakeSource would assign the clip only after adding the component.
        auto speaker = MakeTemplate("Speaker", [&](GameObject& root) {
            auto* source = root.AddComponent<AudioSource>();
            source->clip = clip;
            source->playOnAwake = c.playOnAwake;
        });
        AudioSource* source = Instantiate(*speaker)->GetComponent<AudioSource>();
        EXPECT_EQ(source->isPlaying(), c.expected);
        // Longer than the 0.5 s clip, so playing after the reactivation can only be a new start.
        StepSeconds(0.6f);
        source->gameObject().SetActive(false);
        source->gameObject().SetActive(true);
        EXPECT_EQ(source->isPlaying(), c.expected);
        Destroy(&source->gameObject());
        StepFrames(1);
    }
}
