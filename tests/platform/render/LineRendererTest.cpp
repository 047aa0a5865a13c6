/*
 * Checks what a line renderer hands to the painter for a line of three points, and how it stores
 * its points. The fixture builds the line, and the drawing tests change its settings, draw a frame
 * and inspect the recorded strip. Expected pixels follow from 72 pixels a unit around the centre
 * (640, 360), with y pointing down.
 */
#include "platform/render/LineRenderer.h"

#include <gmock/gmock.h>

#include "tests/platform/render/RenderFixture.h"

using engine::Color;
using engine::LineRenderer;
using testing_support::PaintCall;
using testing_support::RenderFixture;

namespace {

class LineRendererTest : public RenderFixture {
protected:
    void SetUp() override {
        // The base has to be set up before Make can add the line to its scene.
        RenderFixture::SetUp();
        line = Make("rope")->AddComponent<LineRenderer>();
        line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    }
    // Draws a new frame at each call and expects exactly one strip from it. The empty result on
    // failure avoids indexing an empty list.
    PaintCall Strip() {
        DrawFrame();
        const auto strips = painter.Of(PaintCall::Strip);
        EXPECT_EQ(strips.size(), 1u);
        return strips.empty() ? PaintCall{} : strips[0];
    }
    LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, WorldOrLocalSpace) {
    line->transform().SetPosition({2, 0, 0});
    PaintCall world = Strip();
    ASSERT_EQ(world.points.size(), 3u);
    EXPECT_NEAR(world.points[1].x, 640 + 72, 1e-3f) << "world points ignore the transform";

    line->useWorldSpace = false;
    PaintCall local = Strip();
    // The point at local x = 1 moves with the transform at 2, so it lands 3 units, or 216 pixels,
    // right of the centre.
    EXPECT_NEAR(local.points[1].x, 640 + 3 * 72, 1e-3f);
    EXPECT_NEAR(local.points[2].y, 360 - 72, 1e-3f);
}

TEST_F(LineRendererTest, WidthAndColourRunFromStartToEnd) {
    line->startWidth = 0.5f;
    line->endWidth = 1.5f;
    line->startColor = Color::red();
    line->endColor = Color::blue();
    const PaintCall strip = Strip();
    // 0.5 and 1.5 units are 36 and 108 pixels. The middle point lies halfway along two equal
    // segments and gets 72.
    EXPECT_THAT(strip.widths, testing::ElementsAre(36, 72, 108));
    EXPECT_EQ(strip.colors.front(), Color::red());
    EXPECT_EQ(strip.colors.back(), Color::blue());
}

TEST_F(LineRendererTest, LoopClosesTheShape) {
    line->loop = true;
    const PaintCall strip = Strip();
    ASSERT_EQ(strip.points.size(), 4u);
    EXPECT_EQ(strip.points.front(), strip.points.back());
}

TEST_F(LineRendererTest, PositionsCanBeResizedAndSetOneByOne) {
    line->SetPositionCount(5);
    EXPECT_EQ(line->GetPosition(4), engine::Vector3(0, 0, 0));
    line->SetPosition(4, {3, 3, 0});
    EXPECT_EQ(line->GetPosition(4), engine::Vector3(3, 3, 0));
    // With five points the valid indices are 0 to 4. Both 5 and -1 are refused with an error, and
    // the count does not grow.
    line->SetPosition(5, {9, 9, 0});
    line->SetPosition(-1, {9, 9, 0});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(line->positionCount(), 5);
    line->SetPositionCount(1);
    DrawFrame();
    EXPECT_TRUE(painter.Of(PaintCall::Strip).empty()) << "one point draws nothing";
}

TEST_F(LineRendererTest, BoundsCoverThePointsAndTheWidth) {
    line->startWidth = line->endWidth = 0.2f;
    const engine::Bounds bounds = line->bounds();
    // Half the width, 0.1, is added around the points: 0 - 0.1 on the left, 1 + 0.1 at the top.
    EXPECT_NEAR(bounds.min().x, -0.1f, 1e-5f);
    EXPECT_NEAR(bounds.max().y, 1.1f, 1e-5f);
}

}  // namespace
