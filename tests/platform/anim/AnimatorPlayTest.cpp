// Playing states: Play at a normalised time, what the state info says, unknown states and layers,
// time scale and real-time mode, speed, starting over when re-enabled, and shared controllers.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/platform/anim/AnimatorTestSupport.h"

using namespace engine;
using anim_test::AnimatorFixture;

namespace {
class AnimatorPlayTest : public AnimatorFixture {
protected:
    int calls = 0;
};
}  // namespace

TEST_F(AnimatorPlayTest, TheFirstStateMadeStartsAtZero) {
    // The first state added becomes the current one with no Play and no frame stepped, so its info
    // can be read straight away.
    animator->AddState("idle", 0.5f, true);
    animator->AddState("run", 1.f, true);
    const AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("idle"));
    EXPECT_FALSE(info.IsName("run"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_TRUE(info.loop);
}

TEST_F(AnimatorPlayTest, PlayAtANormalisedTimeSkipsTheEventsBeforeThatPoint) {
    AnimatorState& walk = animator->AddState("walk", 1.f, true);
    // Adding 1 for one event and 100 for the other lets a single total tell which of them fired.
    walk.AddEvent(0.25f, [this](GameObject&) { calls += 1; });
    walk.AddEvent(0.75f, [this](GameObject&) { calls += 100; });
    animator->Play("walk", -1, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
    // From 0.5 to 0.8 only the event at 0.75 is crossed. The one at 0.25 counts as already passed
    // and has to wait for 1.25.
    StepTenths(3);
    EXPECT_EQ(calls, 100);
    StepTenths(5);  // 1.3: the next pass reaches 0.25
    EXPECT_EQ(calls, 101);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 1.3f, 1e-5f);
}

TEST_F(AnimatorPlayTest, PlayAtTheEventsOwnPointFiresIt) {
    animator->AddState("walk", 1.f, false).AddEvent(0.5f, [this](GameObject&) { ++calls; });
    // The starting point itself still counts as ahead: an event exactly there fires on the next
    // step, while earlier ones are skipped.
    animator->Play("walk", 0, 0.5f);
    StepTenths(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorPlayTest, PlayPastTheEndLandsInALaterPassOrHoldsTheLastPose) {
    const Sprite first = Sprite::Shape(ShapeKind::Circle);
    const Sprite second = Sprite::Shape(ShapeKind::Rectangle);
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        Renew();
        animator->AddState("idle", 1.f, loop).SetSpriteSequence({first, second});
        // At 1.2 a looping state is 0.2 into its second pass and shows the first of two pictures;
        // one that plays once holds its last.
        animator->Play("idle", -1, 1.2f);
        // The reported time is neither wrapped nor cut at 1, whether the state loops or not.
        EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 1.2f);
        EXPECT_EQ(renderer->sprite, loop ? first : second);
    }
}

TEST_F(AnimatorPlayTest, PlayingRestartsAStateAlreadyPlaying) {
    animator->AddState("idle", 1.f, true);
    StepTenths(5);
    animator->Play("idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.f);
}

TEST_F(AnimatorPlayTest, AnUnknownStateOrLayerIsReportedAndChangesNothing) {
    animator->AddState("idle", 1.f, true);
    StepTenths(2);
    animator->Play("zombie7");
    // The state exists but layer 1 does not, so the call must not fall back to seeking "idle" to
    // 0.5. Layers -1 and 0 are both accepted by the other tests here.
    animator->Play("idle", 1, 0.5f);
    EXPECT_EQ(current(), "idle");
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.2f, 1e-5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("zombie7"));
}

TEST_F(AnimatorPlayTest, GameTimeAnimatorsFreezeAtTimeScaleZeroRealTimeOnesGoOn) {
    struct Case {
        AnimatorUpdateMode mode;
        float expected;
    };
    for (Case c : {Case{AnimatorUpdateMode::Normal, 0.2f}, Case{AnimatorUpdateMode::UnscaledTime, 0.7f}}) {
        Renew();
        // The previous case left the time scale at 0, which would freeze the first two frames of a
        // game-time animator.
        Time::SetTimeScale(1.f);
        animator->updateMode = c.mode;
        animator->AddState("idle", 1.f, true).AddTransition("other").When(AnimatorCondition::Trigger("Go"));
        animator->AddState("other", 1.f, true);
        StepTenths(2);
        Time::SetTimeScale(0.f);
        // Set while the scale is 0: a frozen animator keeps its time and takes no transition
        // either, while a real-time one acts on the trigger.
        animator->SetTrigger("Go");
        StepTenths(5);
        if (c.mode == AnimatorUpdateMode::Normal) {
            EXPECT_EQ(current(), "idle");
            EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, c.expected, 1e-5f);
        } else {
            EXPECT_EQ(current(), "other");
        }
    }
    // The time scale is global and not part of the animated object, and the last case leaves it at
    // 0.
    Time::SetTimeScale(1.f);
}

TEST_F(AnimatorPlayTest, AnimatorAndStateSpeedsMultiply) {
    animator->AddState("run", 2.f, true).speed = 1.5f;
    animator->speed = 2.f;
    StepTenths(2);  // 0.2 s × 2 × 1.5 over a 2 s pass
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.3f, 1e-5f);
    // The info reports the state's own speed, not the product of 3 that drives the time.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().speed, 1.5f);
}

TEST_F(AnimatorPlayTest, SwitchedOffAndOnItStartsOverWithDefaultValues) {
    animator->AddState("idle", 1.f, true);
    animator->AddState("run", 1.f, true);
    // The value given here is the default that the parameter returns to when the object is
    // switched back on.
    animator->EditController().AddFloat("speed", 0.5f);
    animator->Play("run", -1, 0.4f);
    animator->SetFloat("speed", 3.f);
    // Both the state chosen by Play and the value set by SetFloat are lost: the animator returns
    // to the first state, not to the one it was playing.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(current(), "idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
}

TEST_F(AnimatorPlayTest, ADisabledAnimatorPlaysItsFirstStateFromTheStartOnceEnabled) {
    const Sprite flash = Sprite::Shape(ShapeKind::Circle);
    animator->AddState("explode", 1.f, false).SetSpriteSequence({flash});
    animator->SetEnabled(false);
    // Set after disabling, so a disabled animator that still wrote its pose during the next five
    // frames would replace the triangle.
    renderer->sprite = Sprite::Shape(ShapeKind::Triangle);
    StepTenths(5);
    EXPECT_EQ(renderer->sprite.shape.kind, ShapeKind::Triangle);
    animator->SetEnabled(true);
    // Enabling shows the first picture at once, with no frame stepped in between. The disabled
    // half second is not counted as playing time.
    EXPECT_EQ(renderer->sprite, flash);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.f);
}

TEST_F(AnimatorPlayTest, AnimatorsSharingAControllerKeepTheirOwnTimeAndValues) {
    auto shared = std::make_shared<AnimatorController>();
    shared->AddState("idle", 1.f, true).AddTransition("run").When(AnimatorCondition::BoolIs("moving", true));
    shared->AddState("run", 1.f, true);
    // The controller supplies states and transitions to both animators, while current state, time
    // and parameter values belong to each animator. Setting the bool on one therefore moves only
    // that one to "run".
    animator->controller = shared;
    Animator* other = Make("Other")->AddComponent<Animator>();
    other->controller = shared;
    other->SetBool("moving", true);
    StepTenths(3);
    EXPECT_EQ(current(), "idle");
    EXPECT_FALSE(animator->GetBool("moving"));
    EXPECT_EQ(other->GetCurrentStateInfo().name, "run");
}
