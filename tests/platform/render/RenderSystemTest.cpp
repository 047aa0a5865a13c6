/*
 * Steps whole frames through the render system and looks at the calls a recording painter
 * received. The fixture installs the system, painter and camera; each test then takes one away,
 * breaks a renderer or swaps the painter before drawing.
 */
#include "platform/render/RenderSystem.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/render/SpriteRenderer.h"
#include "tests/platform/render/RenderFixture.h"

using engine::Sprite;
using engine::SpriteRenderer;
using testing_support::PaintCall;
using testing_support::RenderFixture;

namespace {

// Fails inside Draw, after the system has already accepted it as something to draw.
class ThrowingRenderer : public engine::Renderer {
public:
    engine::Bounds bounds() const override { return {}; }
    void Draw(engine::Painter&, const engine::CameraView&) const override { throw std::runtime_error("broken picture"); }
};

class RenderSystemTest : public RenderFixture {
protected:
    void AddSquare(const std::string& name) {
        Make(name)->AddComponent<SpriteRenderer>()->sprite = Sprite::Shape(engine::ShapeKind::Rectangle);
    }
};

TEST_F(RenderSystemTest, WithoutAPainterNothingIsDrawn) {
    AddSquare("square");
    engine::Graphics::SetPainter(nullptr);
    DrawFrame();
    // The fixture's painter is detached but still readable, so its empty list shows that no call
    // reached it.
    EXPECT_TRUE(painter.calls.empty());
}

TEST_F(RenderSystemTest, WithoutACameraOnlyBlackIsShown) {
    AddSquare("square");
    camera->SetEnabled(false);
    const auto& calls = DrawFrame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, PaintCall::Clear);
    EXPECT_EQ(calls[0].color, engine::Color::black());
}

TEST_F(RenderSystemTest, AFailingRendererIsLoggedOnceAndTheOthersStillDraw) {
    AddSquare("before");
    Make("broken")->AddComponent<ThrowingRenderer>();
    AddSquare("after");
    DrawFrame();
    EXPECT_EQ(painter.Of(PaintCall::Shape).size(), 2u);
    DrawFrame();
    // Two frames failed by now, yet one error is expected: the failure must not fill the log frame
    // after frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("broken picture"));
}

TEST_F(RenderSystemTest, DrawsWithThePaintersSizeNotTheScreens) {
    // A small offscreen target still shows the whole camera view.
    testing_support::RecordingPainter small(320, 180);
    engine::Graphics::SetPainter(&small);
    engine::GameObject* object = Make("corner");
    // The view is 10 units high, so 180 pixels give 18 per unit. This point lies 160 pixels right
    // of the centre and 90 above it, at (320, 0).
    object->transform().SetPosition({5 * 16.f / 9.f, 5, 0});
    object->AddComponent<SpriteRenderer>()->sprite = Sprite::Shape(engine::ShapeKind::Rectangle);
    StepFrames(1);
    const auto shapes = small.Of(PaintCall::Shape);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_NEAR(shapes[0].center.x, 320, 1e-3f);
    EXPECT_NEAR(shapes[0].center.y, 0, 1e-3f);
    EXPECT_NEAR(shapes[0].size.y, 18, 1e-3f);
}

}  // namespace
