// The shell's advert card on a drawn screen: shown by the local provider in the persistent scene, its skip
// button taking a tap, and the taps of the game below kept from it while it shows.
#include "shell/ads/UiAdvertCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/Painter.h"
#include "platform/services/Adverts.h"
#include "platform/services/LocalAdverts.h"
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
using adverts_test::RecordingListener;

// Runs the advert card through the local provider on a screen of 1920x1080, with a painter that
// draws nothing. The base fixture installs the card maker and a recording listener, and the
// derived one adds the UI system, the screen size and the painter. Each test initializes the
// adverts, shows a placement, steps frames or taps, and reads the outcome from the listener and
// from whether the card object can still be found.
constexpr const char* kVideo = engine::AdvertPlacement::kInterstitial;
constexpr const char* kRewarded = engine::AdvertPlacement::kRewarded;
constexpr int kFramesPerSecond = 60;

class LocalAdvertsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The provider is global state, so it is reset before the test as well as after it; a
        // provider left by an earlier test would otherwise answer here.
        Adverts::ResetProvider();
        Adverts::AddListener(listener);
    }
    void TearDown() override {
        Adverts::ResetProvider();
        EngineFixture::TearDown();
    }
    // Counts whole frames at 60 per second, so 3 seconds are 180 frames with no rounding of a
    // float duration.
    void StepSecondsExactly(int seconds) { StepFrames(seconds * kFramesPerSecond); }

    RecordingListener listener;
    // Set up while the fixture is being constructed, so the card maker is in place before SetUp
    // runs. The returned object is kept as a member to live as long as the fixture does.
    engine::ScopedRestore cards = engine::LocalAdverts::UseDrawnCardMaker(&shell::UiAdvertCard::Make);
};
}  // namespace

namespace {
// Draws nothing: only there so the default provider knows a screen is being drawn.
class NullPainter : public engine::Painter {
public:
    int width() const override { return 1920; }
    int height() const override { return 1080; }
    void Clear(engine::Color) override {}
    void FillShape(const engine::ShapeStyle&, engine::Vector2, engine::Vector2, float, engine::Color, bool,
                   bool) override {}
    void FillShapePart(const engine::ShapeStyle&, engine::Vector2, engine::Vector2, float, engine::Color, int, int,
                       float) override {}
    void DrawText(const std::string&, engine::Vector2, engine::Vector2, float, float, engine::Color,
                  engine::TextAlign) override {}
    void DrawEmoji(const std::string&, engine::Vector2, engine::Vector2, float, engine::Color, bool, bool) override {}
    void DrawStrip(const std::vector<engine::Vector2>&, const std::vector<float>&,
                   const std::vector<engine::Color>&) override {}
    // A plain estimate of half the font size for each byte and one line of height: "12" at size 40
    // measures {40, 40}. Line breaks and multi-byte characters get no special treatment.
    engine::Vector2 MeasureText(const std::string& text, float size) const override {
        return {size * 0.5f * float(text.size()), size};
    }
    void SetClip(engine::Vector2, engine::Vector2) override {}
    std::vector<unsigned char> ReadPixels() const override { return {}; }
};

// The real card on a 1920x1080 screen with the UI and its taps installed.
class UiAdvertCardTest : public LocalAdvertsTest {
protected:
    void SetUp() override {
        LocalAdvertsTest::SetUp();
        engine::UiSystem::Install();
        engine::Screen::SetSize(1920, 1080);
        // Must come before the first advert is shown, because having a painter is what makes the
        // default provider choose the drawn card.
        engine::Graphics::SetPainter(&painter);
        // An empty scene is enough: the test only needs somewhere to go, to see whether the card
        // survives the load.
        engine::SceneManager::Register("Other", [](engine::Scene&) {});
    }
    void TearDown() override {
        // The painter is a member of this fixture, so Graphics lets go of it before it is
        // destroyed.
        engine::Graphics::SetPainter(nullptr);
        LocalAdvertsTest::TearDown();
        engine::Screen::SetSize(1280, 720);
    }
    // Press and release get a frame each, so the UI sees the finger go down on a button before it
    // sees it lifted.
    void Tap(engine::Vector2 at) {
        engine::Input::FingerDown(0, at);
        StepFrames(1);
        engine::Input::FingerUp(0, at);
        StepFrames(1);
    }
    engine::GameObject* CardObject() { return engine::GameObject::Find("AdvertCard"); }
    engine::Button* SkipButton() {
        // Null means there is no card or its skip button is not showing, so tests use it to ask
        // whether skipping is offered yet.
        engine::GameObject* found = engine::GameObject::Find("AdvertCard/SkipButton");
        return found ? found->GetComponent<engine::Button>() : nullptr;
    }

    NullPainter painter;
};
}  // namespace

TEST_F(UiAdvertCardTest, WhereAScreenIsDrawnTheDefaultProviderShowsTheCardAndItsSkipButtonTakesATap) {
    Adverts::Initialize("acct", false);
    Adverts::Show(kVideo);
    // No frame has been stepped since Show, so the card has to be built within that call.
    ASSERT_NE(CardObject(), nullptr);
    EXPECT_EQ(CardObject()->scene(), &engine::Engine::persistentScene());
    EXPECT_EQ(SkipButton(), nullptr);  // hidden until offered

    // The card outlives a scene load.
    engine::SceneManager::LoadScene("Other");
    StepSecondsExactly(3);
    ASSERT_NE(SkipButton(), nullptr);
    // After 180 frames the advert is still running, which shows that the finish checked below
    // comes from the tap and not from the time running out.
    EXPECT_TRUE(listener.Finishes().empty());

    // The position is read from the button itself, so the test does not depend on the card's
    // layout.
    Tap(SkipButton()->GetComponent<engine::RectTransform>()->screenCenter());
    EXPECT_EQ(listener.Finishes(), (std::vector<AdvertEvent>{AdvertEvent::Finish(kVideo, AdvertResult::Skipped)}));
    EXPECT_EQ(CardObject(), nullptr);
}

// The game's button fills the whole screen, so a tap anywhere would reach it if the card let it
// through. The last tap repeats the first at the same point once the card is gone; its click
// proves that the earlier zero was the card's doing and not a dead button.
TEST_F(UiAdvertCardTest, TheCardKeepsTapsFromTheGameBelow) {
    engine::Canvas* game = engine::Canvas::Create("Game");
    auto* rect = engine::RectTransform::Create("GameButton", &game->transform());
    rect->StretchToParent();
    rect->gameObject().AddComponent<engine::Image>();
    int gameClicks = 0;
    rect->gameObject().AddComponent<engine::Button>()->onClick.AddListener([&](engine::Button&) { ++gameClicks; });

    Adverts::Initialize("acct", false);
    Adverts::Show(kRewarded);
    StepFrames(1);
    Tap({960, 540});
    EXPECT_EQ(gameClicks, 0);
    StepSecondsExactly(5);
    // A rewarded advert left alone ends as finished, and the tap in the middle of it added no
    // finish of its own.
    EXPECT_EQ(listener.Finishes(), (std::vector<AdvertEvent>{AdvertEvent::Finish(kRewarded, AdvertResult::Finished)}));
    Tap({960, 540});
    EXPECT_EQ(gameClicks, 1);
}
