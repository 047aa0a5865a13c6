// Injected fingers and keys become per-frame phases the way a game reads them.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {
// Input keeps its state in statics, so it is reset on both sides of each test; a finger or key
// left held would otherwise show up in the next one.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};
}  // namespace

TEST_F(InputTest, FingerPhasesAcrossFrames) {
    // Events wait until BeginFrame applies them, so each phase below needs its own BeginFrame.
    Input::FingerDown(3, {10, 20});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // A frame without any event for a held finger reads as Stationary.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FingerMove(3, {15, 20});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From x 10 to x 15 since the frame before.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    Input::FingerUp(3, {15, 20});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is shown for one frame and then dropped.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameStillShowsBeganThenEnded) {
    Input::FingerDown(1, {5, 5});
    Input::FingerUp(1, {5, 5});
    // Both events are waiting, but the lift is held back a frame so that a game polling phases
    // does not miss the tap.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, TwoFingersAtOnce) {
    Input::FingerDown(1, {5, 5});
    Input::FingerDown(2, {50, 5});
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 2);
    Input::FingerUp(1, {5, 5});
    Input::BeginFrame();
    // The first frame shows finger 1 as Ended, the second removes it, and finger 2 moves to index
    // 0.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(7).fingerId, 0);  // out of range reads as an empty touch
}

TEST_F(InputTest, KeysDownHeldUpAndAxes) {
    Input::KeyDown(KeyCode::D);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    Input::KeyDown(KeyCode::LeftArrow);
    // D is still held, so right (+1) and left (-1) cancel out.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
    Input::KeyUp(KeyCode::D);
    Input::KeyUp(KeyCode::LeftArrow);
    Input::KeyDown(KeyCode::W);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.f);
    // A set value wins over the keys, at once and without a new frame: W is still held and would
    // give 1.
    Input::SetAxis("Vertical", -0.5f);
    EXPECT_EQ(Input::GetAxis("Vertical"), -0.5f);
    // An unknown axis reads as 0.
    EXPECT_EQ(Input::GetAxis("Nonsense"), 0.f);
}

TEST_F(InputTest, KeyTappedBetweenFramesIsDownOneFrameUpTheNext) {
    Input::KeyDown(KeyCode::Space);
    // As with a finger tap, the release waits for the next frame.
    Input::KeyUp(KeyCode::Space);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, MouseIsFingerZero) {
    Input::FingerDown(0, {100, 100});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 100));
}

// IsFingerDown follows the latest event, even one still waiting for BeginFrame, while touches show
// only what has been applied.
TEST_F(InputTest, AFingerIsDownFromItsDownEventToItsUpEventApplied) {
    EXPECT_FALSE(Input::IsFingerDown(5));
    Input::FingerDown(5, {10, 10});
    EXPECT_TRUE(Input::IsFingerDown(5)) << "down, not yet applied";
    Input::BeginFrame();
    Input::FingerMove(5, {20, 10});
    EXPECT_TRUE(Input::IsFingerDown(5));
    Input::BeginFrame();
    EXPECT_TRUE(Input::IsFingerDown(5)) << "held still";
    Input::FingerUp(5, {20, 10});
    EXPECT_FALSE(Input::IsFingerDown(5)) << "up, not yet applied";
    Input::BeginFrame();
    EXPECT_FALSE(Input::IsFingerDown(5));
    Input::FingerDown(6, {0, 0});
    // Cancelling also undoes a down that no frame has applied yet.
    Input::FingerCancel(6);
    EXPECT_FALSE(Input::IsFingerDown(6));
}

// No more fingers are held at once than a crowd of players has: the rest are ignored (said once), down,
// moves and lift alike, and a finger that lifts makes room for a new one.
TEST_F(InputTest, FingersBeyondTheCapAreIgnoredUntilOneLifts) {
    LogCapture log;
    // Ids start at 1 and are taken in order, so the last one accepted equals the cap and sits at
    // index kMaxTouches - 1.
    for (int finger = 1; finger <= 30000; ++finger) Input::FingerDown(finger, {float(finger % 100), 0});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), Input::kMaxTouches);
    EXPECT_EQ(Input::GetTouch(Input::kMaxTouches - 1).fingerId, Input::kMaxTouches);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // This finger was never accepted, so its move and lift must not disturb the held ones.
    Input::FingerMove(30000, {5, 5});
    Input::FingerUp(30000, {5, 5});
    Input::FingerUp(1, {0, 0});
    Input::BeginFrame();
    // Finger 1 keeps its place while it shows Ended, so the count has not fallen yet.
    EXPECT_EQ(Input::touchCount(), Input::kMaxTouches);
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, t.fingerId == 1 ? TouchPhase::Ended : TouchPhase::Stationary);
    Input::FingerDown(30001, {1, 1});
    // Finger 1 is dropped in the same frame that takes in the new finger, which goes to the back;
    // the count stays at the cap.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), Input::kMaxTouches);
    EXPECT_EQ(Input::touches().back().fingerId, 30001);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}
