// An on-screen stick gives the finger's direction (at most length 1, nothing inside the dead zone),
// draws its knob under the finger up to the rim, and lets go on release; one finger per stick.
#include <gtest/gtest.h>

#include "platform/core/Mathf.h"
#include "platform/ui/Joystick.h"
#include "tests/platform/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {
class JoystickTest : public UiFixture {
protected:
    // A stick of radius 100 centred at `center`, with its knob as a child.
    Joystick* Stick(const std::string& name, Vector2 center) {
        auto* stick = WidgetWith<Joystick>(name, center, {200, 200});
        auto* knob = Widget(name + "Knob", {0, 0}, {60, 60}, &stick->transform());
        knob->anchorMin = knob->anchorMax = {0.5f, 0.5f};
        stick->handle = knob;
        stick->deadZone = 0.2f;
        return stick;
    }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
}  // namespace

TEST_F(JoystickTest, DirectionFollowsTheFingerWithinTheRimAndDeadZone) {
    Joystick* stick = Stick("Stick", {500, 500});
    struct Case {
        const char* what;
        Vector2 finger;
        Vector2 direction;
        Vector2 knob;
    } cases[] = {
        {"half way right", {550, 500}, {0.5f, 0}, {50, 0}},
        {"full up", {500, 600}, {0, 1}, {0, 100}},
        {"diagonal down-left", {440, 420}, {-0.6f, -0.8f}, {-60, -80}},
        {"beyond the rim: length 1, knob on the rim", {500, 800}, {0, 1}, {0, 100}},
        {"inside the dead zone reads zero; the knob still follows", {510, 505}, {0, 0}, {10, 5}},
        {"just outside the dead zone", {521, 500}, {0.21f, 0}, {21, 0}},
    };
    Down(0, {500, 500});
    EXPECT_TRUE(stick->isHeld());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MoveTo(0, c.finger);
        ExpectNear(stick->Direction(), c.direction);
        EXPECT_LE(Vec2::Magnitude(stick->Direction()), 1.f + 1e-5f);
        ExpectNear(stick->handle->anchoredPosition, c.knob);
    }
    Up(0, {500, 800});
    EXPECT_FALSE(stick->isHeld());
    ExpectNear(stick->Direction(), {0, 0});
    ExpectNear(stick->handle->anchoredPosition, {0, 0});
}

TEST_F(JoystickTest, SteersFromTheFirstPixelOfTheFirstFrame) {
    Joystick* stick = Stick("Stick", {500, 500});
    Down(0, {580, 500});  // goes down off centre: steers at once
    ExpectNear(stick->Direction(), {0.8f, 0});
    MoveTo(0, {583, 500});  // less than the drag threshold, still followed
    ExpectNear(stick->Direction(), {0.83f, 0});
    Up(0, {583, 500});
}

TEST_F(JoystickTest, EachStickFollowsItsOwnFinger) {
    Joystick* left = Stick("Left", {300, 300});
    Joystick* right = Stick("Right", {1500, 300});
    Input::FingerDown(1, {300, 300});
    Input::FingerDown(2, {1500, 300});
    StepFrames(1);
    Input::FingerMove(1, {300, 400});
    Input::FingerMove(2, {1400, 300});
    StepFrames(1);
    ExpectNear(left->Direction(), {0, 1});
    ExpectNear(right->Direction(), {-1, 0});

    // A second finger on a held stick changes nothing, nor does its release.
    Down(3, {340, 300});
    Up(3, {340, 300});
    ExpectNear(left->Direction(), {0, 1});
    EXPECT_TRUE(left->isHeld());

    Up(1, {300, 400});
    ExpectNear(left->Direction(), {0, 0});
    ExpectNear(right->Direction(), {-1, 0});
    Up(2, {1400, 300});
}

TEST_F(JoystickTest, TurnedStickReportsTheDirectionOnTheScreen) {
    // A stick in a seat across the table, turned half round.
    Joystick* stick = Stick("Across", {960, 900});
    stick->transform().SetLocalEulerAngles({0, 0, 180});
    Down(0, {960, 900});
    MoveTo(0, {960, 800});  // toward the screen's centre
    ExpectNear(stick->Direction(), {0, -1});
    // The knob sits under the finger: in the turned stick's own space that is "up".
    ExpectNear(stick->handle->anchoredPosition, {0, 100});
    ExpectNear(stick->handle->screenCenter(), {960, 800});
    Up(0, {960, 800});
}

TEST_F(JoystickTest, HidingAHeldStickLetsItGo) {
    Joystick* stick = Stick("Stick", {500, 500});
    Down(0, {500, 500});
    MoveTo(0, {600, 500});
    stick->gameObject().SetActive(false);
    ExpectNear(stick->Direction(), {0, 0});
    Up(0, {600, 500});
    stick->gameObject().SetActive(true);
    EXPECT_FALSE(stick->isHeld());
    ExpectNear(stick->handle->anchoredPosition, {0, 0});
}
