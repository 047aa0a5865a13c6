// Anchors, pivots, sizes, rotation and canvas scaling give the screen rectangles a layout expects.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Mathf.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {
// Checks how RectTransform turns anchors, pivot, offset, size and rotation into screen pixels, and
// how the canvas scale enters into it. The tests set the fields and read the geometry straight
// back without stepping a frame, so it has to follow from the current values at the time of the
// call. Positions are measured from the screen's lower-left corner with y upward. The fixture's
// 1920x1080 screen gives a scale of 1, and tests that need another scale change the screen size
// first.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The first five vectors are copied into the RectTransform fields of the same names; the expected
// pair is in screen pixels, with the lower-left corner first.
struct PlacementCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 expectedMin, expectedSize;
};

class RectTransformTest : public UiFixture {};
}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndOffsetPlaceTheRectangleInsideItsParent) {
    // The parent covers x 100..500, y 200..400 of the screen.
    auto* parent = RectTransform::Create("Parent", &canvas->transform());
    parent->anchorMin = parent->anchorMax = {0, 0};
    parent->pivot = {0, 0};
    parent->anchoredPosition = {100, 200};
    parent->sizeDelta = {400, 200};

    // The size is the parent's size times the anchor spread, plus sizeDelta. For the margin case
    // that is 400 - 20 = 380 by 200 - 40 = 160. The offset then moves the pivot from its anchor
    // point: in the top-right case the pivot is at (500 - 10, 400 - 5), and a 40x20 box hanging
    // from it has its lower-left corner at (450, 375).
    const PlacementCase cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 290}, {40, 20}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, {450, 375}, {40, 20}},
        {"bottom-left with offset", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 10}, {130, 240}, {10, 10}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200}, {400, 200}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220}, {380, 160}},
        {"stretched across the top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}, {100, 350}, {400, 50}},
        {"anchors spread over the middle half", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {5, 0}, {0, 0}, {205, 250}, {200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* child = RectTransform::Create("Child", &parent->transform());
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->anchoredPosition = c.anchoredPosition;
        child->sizeDelta = c.sizeDelta;
        const UiRect r = child->screenRect();
        ExpectNear(r.min, c.expectedMin);
        ExpectNear(r.size, c.expectedSize);
        Destroy(&child->gameObject());
        StepFrames(1);
    }
}

TEST_F(RectTransformTest, CanvasScalesFromTheReferenceScreen) {
    struct Case {
        int width, height;
        float match, expectedScale;
    } cases[] = {
        {1920, 1080, 0.5f, 1.f},
        {960, 540, 0.5f, 0.5f},
        {3840, 1080, 0.5f, std::sqrt(2.f)},  // wide: between the width's 2 and the height's 1
        {3840, 1080, 0.f, 2.f},
        {3840, 1080, 1.f, 1.f},
        {1080, 1920, 0.5f, 1.f},  // portrait: 0.5625 and 1.78 meet at 1
    };
    // The scale is (width / 1920)^(1 - match) * (height / 1080)^match, so the two ratios blend by
    // multiplying. At match 0.5, ratios 2 and 1 give the square root of 2, where a plain average
    // would give 1.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f);
        // The canvas covers the whole screen whatever the scale.
        const UiRect whole = canvas->GetComponent<RectTransform>()->screenRect();
        // The size comes from dividing by the scale and multiplying back, so values in the
        // thousands get a looser tolerance for float rounding.
        ExpectNear(whole.size, {float(c.width), float(c.height)}, 1e-2f);
    }
}

TEST_F(RectTransformTest, HalfSizeScreenHalvesEveryPixelMeasure) {
    Screen::SetSize(960, 540);
    auto* corner = RectTransform::Create("Corner", &canvas->transform());
    corner->anchorMin = corner->anchorMax = {1, 0};
    corner->pivot = {1, 0};
    corner->anchoredPosition = {-20, 40};
    corner->sizeDelta = {200, 100};
    const UiRect r = corner->screenRect();
    // At scale 0.5 the offset of 20 becomes 10 pixels and the width of 200 becomes 100, so the
    // left edge is at 850; the height of 40 above the bottom becomes 20.
    ExpectNear(r.min, {960 - 10 - 100, 20});
    ExpectNear(r.size, {100, 50});
}

TEST_F(RectTransformTest, RotationTurnsTheCornersAboutThePivotAndReachesChildren) {
    auto* panel = RectTransform::Create("Panel", &canvas->transform());
    panel->anchorMin = panel->anchorMax = {0, 0};
    // The pivot is left at its default, the centre, so (500, 500) is both the panel's middle and
    // the point it turns about.
    panel->anchoredPosition = {500, 500};
    panel->sizeDelta = {200, 100};
    panel->transform().SetLocalEulerAngles({0, 0, 90});

    std::array<Vector2, 4> corners;
    panel->GetWorldCorners(corners);
    // Local bottom-left (-100, -50) turned a quarter counter-clockwise lands at (50, -100) from the pivot.
    ExpectNear(corners[0], {550, 400});
    // Corners keep their local order when turned: index 2 is the local top-right (100, 50), which
    // turns to (-50, 100) from the pivot.
    ExpectNear(corners[2], {450, 600});
    // The screen rectangle is the upright box around the turned corners, so width and height
    // change places.
    ExpectNear(panel->screenRect().size, {100, 200});

    // A child at the panel's right edge ends up above the pivot.
    auto* child = RectTransform::Create("Child", &panel->transform());
    // The anchor is the middle of the panel's right edge, (100, 0) from the pivot, which the
    // quarter turn carries to (0, 100).
    child->anchorMin = child->anchorMax = {1, 0.5f};
    child->sizeDelta = {10, 10};
    ExpectNear(child->screenCenter(), {500, 600});
    EXPECT_TRUE(child->ContainsScreenPoint({503, 598}));
    // This is where the child would be if the parent's rotation did not reach it.
    EXPECT_FALSE(child->ContainsScreenPoint({600, 500}));
}

TEST_F(RectTransformTest, HalfTurnAboutXMirrorsTheElement) {
    auto* seat = RectTransform::Create("Seat", &canvas->transform());
    seat->anchorMin = seat->anchorMax = {0.5f, 1};
    seat->sizeDelta = {100, 40};
    seat->anchoredPosition = {0, -100};
    seat->transform().SetLocalEulerAngles({180, 0, 0});
    const UiFrame::Placement place = seat->frame().Place();
    // The flip is reported by the flag while the size stays positive. The centre does not move,
    // because it lies on the axis of the turn: 1080 - 100 = 980.
    EXPECT_TRUE(place.mirrored);
    ExpectNear(place.center, {960, 980});
    ExpectNear(place.size, {100, 40});
}

TEST_F(RectTransformTest, ObjectsWithoutRectTransformShareTheirParentsRectangle) {
    auto* panel = RectTransform::Create("Panel", &canvas->transform());
    panel->anchorMin = panel->anchorMax = {0, 0};
    panel->pivot = {0, 0};
    panel->sizeDelta = {300, 300};
    // The group stands between panel and inner without a rectangle of its own; both the stretch
    // and the canvas lookup must pass through it to the ancestors.
    GameObject* group = Make("Group", &panel->transform());
    auto* inner = RectTransform::Create("Inner", &group->transform());
    inner->StretchToParent();
    ExpectNear(inner->screenRect().size, {300, 300});
    EXPECT_EQ(inner->canvas(), canvas);
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAccountsForStretchedAnchors) {
    auto* bar = RectTransform::Create("Bar", &canvas->transform());
    bar->anchorMin = {0, 0.25f};
    bar->anchorMax = {1, 0.75f};
    bar->SetSizeWithCurrentAnchors(RectAxis::Vertical, 100);
    bar->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 1000);
    ExpectNear(bar->rect().size, {1000, 100});
    // sizeDelta holds the difference from the anchor span, not the size. The anchors span half of
    // 1080, which is 540, so a height of 100 is stored as -440.
    EXPECT_FLOAT_EQ(bar->sizeDelta.y, 100 - 540);
}
