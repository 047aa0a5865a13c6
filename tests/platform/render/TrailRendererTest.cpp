/*
 * Checks the life of a trail: points are dropped as an object moves, grow old in game time and are
 * painted as one strip. Tests move the object with Fly, then look either at the stored points or
 * at the strip recorded for the last frame. Points are kept oldest first, so the back of a list is
 * the end near the object.
 */
#include "platform/render/TrailRenderer.h"

#include <gmock/gmock.h>

#include "tests/platform/render/RenderFixture.h"

using engine::Color;
using engine::TrailRenderer;
using testing_support::PaintCall;
using testing_support::RenderFixture;

namespace {

// The fade and the width both run to nothing at the tail, which makes the two ends of a strip easy
// to tell apart.
class TrailRendererTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        trail = Make("comet")->AddComponent<TrailRenderer>();
        trail->time = 0.5f;
        trail->startWidth = 1;
        trail->endWidth = 0;
        trail->startColor = Color::white();
        trail->endColor = Color::white().WithAlpha(0);
    }
    // Moves the object a little each frame.
    void Fly(int frames, float step = 0.2f) {
        for (int i = 0; i < frames; ++i) {
            trail->transform().Translate({step, 0, 0});
            StepFrames(1);
        }
    }
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, DropsPointsAsItMovesAndForgetsThemAfterItsTime) {
    Fly(10);
    // A step of 0.2 is long enough to drop a point in every one of the ten frames.
    EXPECT_EQ(trail->positionCount(), 10);
    Fly(60);
    // Half a second of 60 frames a second: no point lives longer.
    EXPECT_LE(trail->positionCount(), 30);
    // The range of 29 to 30 allows for rounding when a point's age is just about half a second.
    EXPECT_GE(trail->positionCount(), 29);
    EXPECT_NEAR(trail->GetPosition(trail->positionCount() - 1).x, 70 * 0.2f, 1e-3f);
}

TEST_F(TrailRendererTest, StandingStillAddsNoPoints) {
    Fly(1);
    Fly(10, 0.01f);  // less than the minimum distance, in total
    EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(TrailRendererTest, IsDrawnFromTheTailToTheObjectThinningAndFading) {
    Fly(9);
    // Emptied so that only the strip painted in the tenth frame can be counted.
    painter.calls.clear();
    Fly(1);
    const auto strips = painter.Of(PaintCall::Strip);
    ASSERT_EQ(strips.size(), 1u);
    const PaintCall& strip = strips[0];
    ASSERT_EQ(strip.points.size(), 10u) << "ten dropped points, the newest where the object is";
    EXPECT_NEAR(strip.points.back().x, 640 + 2.f * 72, 1e-2f);
    EXPECT_NEAR(strip.widths.back(), 72, 1e-3f) << "the newest point is startWidth wide";
    EXPECT_LT(strip.widths.front(), strip.widths.back());
    EXPECT_LT(strip.colors.front().a, strip.colors.back().a);
}

TEST_F(TrailRendererTest, HeadFollowsTheObjectBetweenDroppedPoints) {
    // Three points are stored, but the strip has four: the last is the object's present place at
    // 0.6 + 0.05 = 0.65. Without it the trail would lag behind a slow object.
    Fly(3);
    painter.calls.clear();
    Fly(1, 0.05f);  // too short a move to drop a point
    const auto strips = painter.Of(PaintCall::Strip);
    ASSERT_EQ(strips.size(), 1u);
    ASSERT_EQ(strips[0].points.size(), 4u);
    EXPECT_NEAR(strips[0].points.back().x, 640 + 0.65f * 72, 1e-2f);
}

TEST_F(TrailRendererTest, ClearAndEmitting) {
    Fly(10);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    Fly(3);
    EXPECT_EQ(trail->positionCount(), 3) << "a cleared trail starts again from where the object is";

    trail->emitting = false;
    Fly(10);
    // Thirteen frames at most have passed since these points were dropped, well under the 30 they
    // live. After 30 more all of them are past that age.
    EXPECT_EQ(trail->positionCount(), 3) << "no new points";
    Fly(30);
    EXPECT_EQ(trail->positionCount(), 0) << "the old ones fade out";
    DrawFrame();
    EXPECT_TRUE(painter.Of(PaintCall::Strip).empty());
}

TEST_F(TrailRendererTest, FreezesWhenGameTimeStops) {
    Fly(10);
    engine::Time::SetTimeScale(0);
    // These are two seconds' worth of frames, four times the life of a point, yet with a time
    // scale of 0 none of them ages.
    StepFrames(120);
    EXPECT_EQ(trail->positionCount(), 10);
    // The time scale is a static setting, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

}  // namespace
