/*
 * Exercises LocalAdverts, the provider that plays adverts itself: a countdown of five seconds on a
 * card, or a finish on the next frame when nothing is being drawn. Tests go through the static
 * Adverts service, step frames at 60 a second, and compare the events heard with what the provider
 * asked of a FakeCard. The provider owns the card it gets from its factory, so a test sees it
 * through a shared CardLog that outlives it. Nothing is ready before Initialize, which WithCards
 * calls for the tests that use cards.
 */
#include "platform/services/LocalAdverts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/services/Adverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/services/AdvertsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {
using engine::AdvertEvent;
using engine::AdvertResult;
using engine::Adverts;
using engine::LocalAdverts;
using adverts_test::RecordingListener;

constexpr const char* kVideo = engine::AdvertPlacement::kInterstitial;
constexpr const char* kRewarded = engine::AdvertPlacement::kRewarded;
// Has to agree with the length of frame that StepFrames uses, because the tests turn seconds into
// frame counts and check the exact frame of a change.
constexpr int kFramesPerSecond = 60;

// What the provider asked of the card, and a skip press the test can make.
struct CardLog {
    int made = 0;
    int closed = 0;
    // The value -1 means that no Refresh has come yet, as the provider's countdown starts at 5.
    int secondsLeft = -1;
    bool skipOffered = false;
    bool press = false;
};

class FakeCard : public engine::AdvertCard {
public:
    explicit FakeCard(std::shared_ptr<CardLog> log) : log_(std::move(log)) { ++log_->made; }
    void Refresh(int secondsLeft, bool skipOffered) override {
        log_->secondsLeft = secondsLeft;
        log_->skipOffered = skipOffered;
    }
    // Reading a press also clears it, so one press answers true once. A press asked for too early
    // is used up here and does not wait for the skip button.
    bool TakeSkipPress() override {
        const bool pressed = log_->press;
        log_->press = false;
        return pressed;
    }
    void Close() override { ++log_->closed; }

private:
    std::shared_ptr<CardLog> log_;
};

class LocalAdvertsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Adverts::ResetProvider();
        Adverts::AddListener(listener);
    }
    void TearDown() override {
        Adverts::ResetProvider();
        EngineFixture::TearDown();
    }
    // A provider that draws its adverts on fake cards.
    std::shared_ptr<LocalAdverts> WithCards() {
        // The local copy lets the factory capture the shared log by value, so it stays valid even
        // if the provider lives longer than the fixture.
        auto cards = card;
        auto provider = std::make_shared<LocalAdverts>(
            [cards](const std::string&, bool) { return std::make_unique<FakeCard>(cards); });
        Adverts::SetProvider(provider);
        Adverts::Initialize("local", false);
        // Initialize queues a Ready event for each placement. This frame delivers them and the
        // clear below drops them, so a test starts with an empty record.
        StepFrames(1);
        listener.events.clear();
        return provider;
    }
    void StepSecondsExactly(int seconds) { StepFrames(seconds * kFramesPerSecond); }

    RecordingListener listener;
    std::shared_ptr<CardLog> card = std::make_shared<CardLog>();
};
}  // namespace

TEST_F(LocalAdvertsTest, NothingIsReadyUntilInitialisedAndAnEarlyShowFails) {
    EXPECT_FALSE(Adverts::IsReady(kVideo));
    EXPECT_FALSE(Adverts::IsReady(kRewarded));
    // A show that comes too early is still answered: the caller gets a Failed finish on the next
    // frame and is not left waiting.
    Adverts::Show(kRewarded);
    StepFrames(1);
    EXPECT_EQ(listener.Finishes(), (std::vector<AdvertEvent>{AdvertEvent::Finish(kRewarded, AdvertResult::Failed)}));

    listener.events.clear();
    Adverts::Initialize("acct", true);
    EXPECT_TRUE(Adverts::IsReady(kVideo));
    EXPECT_TRUE(Adverts::IsReady(kRewarded));
    EXPECT_FALSE(Adverts::IsReady("banner"));
    StepFrames(1);
    EXPECT_EQ(listener.events, (std::vector<AdvertEvent>{AdvertEvent::Ready(kVideo), AdvertEvent::Ready(kRewarded)}));
}

class HeadlessFinishTest : public LocalAdvertsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeadlessFinishTest, WithNothingDrawnAShowFinishesOnTheNextFrame) {
    const std::string placement = GetParam();
    // The premise of the test: without a painter there is nothing to draw a card on, so the
    // provider takes its short path.
    ASSERT_EQ(engine::Graphics::painter(), nullptr);
    Adverts::Initialize("acct", false);
    StepFrames(1);
    listener.events.clear();

    Adverts::Show(placement);
    EXPECT_TRUE(listener.events.empty());
    // The placement is busy from Show until its finish is delivered, even though no card is up,
    // and is ready again afterwards.
    EXPECT_FALSE(Adverts::IsReady(placement));
    StepFrames(1);
    EXPECT_EQ(listener.events, (std::vector<AdvertEvent>{AdvertEvent::Start(placement),
                                                         AdvertEvent::Finish(placement, AdvertResult::Finished)}));
    EXPECT_TRUE(Adverts::IsReady(placement));
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<engine::Canvas>(true).empty());
}

INSTANTIATE_TEST_SUITE_P(Placements, HeadlessFinishTest, ::testing::Values(kVideo, kRewarded));

TEST_F(LocalAdvertsTest, TheInterstitialShowsFiveSecondsAndOffersSkipAfterThree) {
    auto provider = WithCards();
    Adverts::Show(kVideo);
    EXPECT_EQ(card->made, 1);
    EXPECT_EQ(card->secondsLeft, 5);
    EXPECT_FALSE(Adverts::IsReady(kVideo));
    // One advert at a time: while the interstitial is up, the other placement is not ready either.
    EXPECT_FALSE(Adverts::IsReady(kRewarded));

    // After 179 frames 5 - 179 / 60 = 2.02 seconds are left, which shows as 3 because the card
    // rounds up. Frame 180 leaves exactly 2 and offers the skip.
    StepFrames(3 * kFramesPerSecond - 1);
    EXPECT_FALSE(card->skipOffered);
    EXPECT_EQ(card->secondsLeft, 3);
    StepFrames(1);
    EXPECT_TRUE(card->skipOffered);
    EXPECT_EQ(card->secondsLeft, 2);

    // That makes 180 + 119 = 299 frames, with about 0.02 seconds left, still shown as 1. The next
    // frame reaches five seconds and closes the card.
    StepFrames(2 * kFramesPerSecond - 1);
    EXPECT_TRUE(provider->isShowing());
    EXPECT_EQ(listener.Finishes().size(), 0u);
    EXPECT_EQ(card->secondsLeft, 1);
    StepFrames(1);
    EXPECT_FALSE(provider->isShowing());
    EXPECT_EQ(card->closed, 1);
    EXPECT_EQ(listener.events, (std::vector<AdvertEvent>{AdvertEvent::Start(kVideo),
                                                         AdvertEvent::Finish(kVideo, AdvertResult::Finished)}));
    EXPECT_TRUE(Adverts::IsReady(kVideo));
}

TEST_F(LocalAdvertsTest, ASkipCountsOnlyOnceOffered) {
    WithCards();
    Adverts::Show(kVideo);
    StepSecondsExactly(2);
    // The fake keeps the press until TakeSkipPress is called, so the provider has to ask for it
    // and throw it away before the skip is offered. Otherwise this press would end the advert at
    // three seconds.
    card->press = true;
    StepFrames(1);
    // A press before the button shows is not kept for later.
    StepSecondsExactly(1);
    EXPECT_TRUE(card->skipOffered);
    EXPECT_TRUE(listener.Finishes().empty());

    card->press = true;
    StepFrames(1);
    EXPECT_EQ(listener.Finishes(), (std::vector<AdvertEvent>{AdvertEvent::Finish(kVideo, AdvertResult::Skipped)}));
    EXPECT_EQ(card->closed, 1);
}

TEST_F(LocalAdvertsTest, TheRewardedAdvertHasNoSkipAndRunsTheFullFiveSeconds) {
    WithCards();
    Adverts::Show(kRewarded);
    StepSecondsExactly(4);
    EXPECT_FALSE(card->skipOffered);
    card->press = true;
    // Together with the four seconds before, this is 240 + 59 = 299 frames, one short of the end,
    // so neither the press nor an early finish may show yet.
    StepFrames(kFramesPerSecond - 1);
    EXPECT_TRUE(listener.Finishes().empty());
    StepFrames(1);
    EXPECT_EQ(listener.Finishes(), (std::vector<AdvertEvent>{AdvertEvent::Finish(kRewarded, AdvertResult::Finished)}));
}

TEST_F(LocalAdvertsTest, TheCardRunsOnRealTimeWhileGameTimeIsFrozen) {
    WithCards();
    engine::Time::SetTimeScale(0);
    // With the scale at 0 the game clock stands still, so the value can be compared exactly after
    // five real seconds of frames.
    const float gameTime = engine::Time::time();
    Adverts::Show(kRewarded);
    StepSecondsExactly(5);
    EXPECT_EQ(engine::Time::time(), gameTime);
    EXPECT_EQ(listener.Finishes(), (std::vector<AdvertEvent>{AdvertEvent::Finish(kRewarded, AdvertResult::Finished)}));
}

TEST_F(LocalAdvertsTest, ASecondShowWhileOneIsOnScreenFailsAndLeavesTheFirstRunning) {
    auto provider = WithCards();
    Adverts::Show(kVideo);
    StepSecondsExactly(1);
    Adverts::Show(kRewarded);
    StepFrames(1);
    // The refused show is answered first, while the interstitial's own finish is still to come;
    // that is why the last check looks at the back of the list.
    EXPECT_EQ(listener.Finishes(), (std::vector<AdvertEvent>{AdvertEvent::Finish(kRewarded, AdvertResult::Failed)}));
    EXPECT_TRUE(provider->isShowing());
    EXPECT_EQ(card->made, 1);
    // 60 + 1 + 240 = 301 frames since the first show, just past its 300, so the refused one has
    // not restarted or delayed the countdown.
    StepSecondsExactly(4);
    EXPECT_EQ(listener.Finishes().back(), AdvertEvent::Finish(kVideo, AdvertResult::Finished));
}

TEST_F(LocalAdvertsTest, AnEngineResetTakesTheCardAwayWithoutAFinish) {
    auto provider = WithCards();
    Adverts::Show(kVideo);
    StepFrames(1);
    engine::Engine::Reset();
    // Checked before any further frame: the reset itself takes the card down.
    EXPECT_FALSE(provider->isShowing());
    EXPECT_EQ(card->closed, 1);
    // Six seconds outlast the whole countdown, so an advert still running after the reset would be
    // heard finishing.
    StepSecondsExactly(6);
    EXPECT_TRUE(listener.Finishes().empty());
}
