// The demo scene painted offscreen: the world, the trail and the interface land where they should,
// and its stick and buttons work through injected fingers.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DemoScene.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
struct Rgb {
    int r, g, b;
};

class DemoSceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1280, 720);
        RenderSystem::Install();
        UiSystem::Install();
        painter = SdlPainter::CreateOffscreen(1280, 720);
        ASSERT_NE(painter, nullptr);
        Graphics::SetPainter(painter.get());
        SceneManager::Register("Demo", BuildDemoScene);
        SceneManager::LoadSceneNow("Demo");
    }
    void TearDown() override {
        Graphics::SetPainter(nullptr);
        EngineFixture::TearDown();
    }
    Rgb PixelAt(int x, int y) const {
        const auto pixels = painter->ReadPixels();
        const size_t i = (size_t(y) * 1280 + size_t(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Where a named UI element's middle is on the screen, as a script's tap would find it.
    static Vector2 CenterOf(const std::string& name) {
        return GameObject::Find(name)->GetComponent<RectTransform>()->screenCenter();
    }
    std::unique_ptr<SdlPainter> painter;
};

void ExpectColour(Rgb actual, Rgb expected, const char* where) {
    constexpr int kTolerance = 6;
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, kTolerance) << where;
}
}  // namespace

TEST_F(DemoSceneTest, SnapshotShowsWorldTrailAndInterface) {
    StepFrames(40);
    const auto path = std::filesystem::path(testing::TempDir()) / "demo_scene.png";
    ASSERT_TRUE(painter->SavePng(path.string()));
    std::cout << "demo snapshot: " << path << "\n";

    // Painter pixels, y down. The canvas scale at 1280x720 is 2/3 of the 1920x1080 layout.
    ExpectColour(PixelAt(4, 4), {49, 77, 121}, "background in the corner");
    ExpectColour(PixelAt(280, 216), {217, 51, 51}, "red circle at world (-5, 2)");
    ExpectColour(PixelAt(1080 - 105, 500), {38, 153, 217}, "left end of the Colour button");
    ExpectColour(PixelAt(1080 - 105, 613), {242, 128, 38}, "left end of the Reset button");
    // The knob (white at 0.8) over the stick's base (white at 0.35) over the background.
    ExpectColour(PixelAt(167, 720 - 167), {228, 232, 238}, "stick knob");
    ExpectColour(PixelAt(167 - 85, 720 - 167), {121, 139, 168}, "stick base beyond the knob");
    EXPECT_GT(GameObject::Find("Pilot")->GetComponent<TrailRenderer>()->positionCount(), 2);
}

TEST_F(DemoSceneTest, ColourButtonTurnsTheShapesAndSaysWho) {
    StepFrames(1);
    auto* circle = GameObject::Find("Circle")->GetComponent<SpriteRenderer>();
    const Color before = circle->color;
    const Vector2 at = CenterOf("Colour");
    Input::FingerDown(0, at);
    StepFrames(1);
    ExpectColour(PixelAt(1080 - 105, 500), {30, 119, 169}, "held button, darkened by its pressed tint");
    Input::FingerUp(0, at);
    StepFrames(2);
    EXPECT_FALSE(circle->color == before);
    EXPECT_EQ(GameObject::Find("Status")->GetComponentInChildren<Text>()->text, "Colour pressed");
}

TEST_F(DemoSceneTest, StickSteersThePilot) {
    StepFrames(1);
    GameObject* pilot = GameObject::Find("Pilot");
    const Vector2 center = CenterOf("Stick");
    Input::FingerDown(3, center);
    StepFrames(1);
    Input::FingerMove(3, center + Vector2(200, 0));  // past the rim: full right
    StepFrames(1);
    const float x = pilot->transform().position().x;
    // The knob's centre sits on the rim, 150 canvas units (100 pixels) right: half over the base, half beyond.
    ExpectColour(PixelAt(167 + 100 - 20, 720 - 167), {228, 232, 238}, "knob over the base");
    ExpectColour(PixelAt(167 + 100 + 20, 720 - 167), {214, 219, 228}, "knob beyond the base");
    ExpectColour(PixelAt(167, 720 - 167), {121, 139, 168}, "base where the knob was");
    ASSERT_TRUE(painter->SavePng((std::filesystem::path(testing::TempDir()) / "demo_stick.png").string()));
    StepFrames(30);
    EXPECT_NEAR(pilot->transform().position().x - x, 4.f * 30 / 60, 0.05f);
    EXPECT_NEAR(GameObject::Find("Stick")->GetComponent<Joystick>()->Direction().x, 1.f, 1e-4f);
    Input::FingerUp(3, center);
    StepFrames(1);
}
