// Transitions: triggers (used up by the transition they set off), bools, floats and ints,
// exit times on states that play once or loop, any-state transitions, one transition per step.
#include <gtest/gtest.h>

#include "tests/platform/anim/AnimatorTestSupport.h"

using namespace engine;
using anim_test::AnimatorFixture;

namespace {
// A fixture type of its own gives these tests their own suite name; its state all comes from
// AnimatorFixture.
class AnimatorTransitionTest : public AnimatorFixture {};
}  // namespace

TEST_F(AnimatorTransitionTest, ATriggerSetsOffItsTransitionAndIsUsedUp) {
    animator->AddState("idle", 1.f, true);
    // An exit time with no condition makes the state leave by itself once that point of its pass
    // is reached.
    animator->AddState("jump", 0.5f, false).AddTransition("idle").WithExitTime(1.f);
    animator->EditController().FindState("idle")->AddTransition("jump").When(AnimatorCondition::Trigger("Jump"));
    StepTenths(3);
    EXPECT_EQ(current(), "idle");
    animator->SetTrigger("Jump");
    StepTenths(1);
    EXPECT_EQ(current(), "jump");
    // The jump lasts half a second, so six frames are enough to finish it and return to idle.
    StepTenths(6);
    // Back in idle, and the used trigger does not send it up again.
    EXPECT_EQ(current(), "idle");
    StepTenths(3);
    EXPECT_EQ(current(), "idle");
}

TEST_F(AnimatorTransitionTest, ATriggerWaitsForATransitionThatUsesItUntilReset) {
    // Transitions name their target, so a state may be added after the transition that leads to
    // it.
    animator->AddState("idle", 1.f, true).AddTransition("jump").When(AnimatorCondition::Trigger("Jump"));
    animator->AddState("jump", 0.5f, false).AddTransition("idle").WithExitTime(1.f);
    animator->SetTrigger("Jump");
    StepTenths(1);
    ASSERT_EQ(current(), "jump");
    animator->SetTrigger("Jump");  // nothing in "jump" reads it: it stays set
    // The jump ends on the fifth frame and, with one transition per step, the sixth starts from
    // idle and uses the waiting trigger.
    StepTenths(6);
    EXPECT_EQ(current(), "jump") << "came back to idle and jumped again at once";
    StepTenths(6);
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    StepTenths(12);
    EXPECT_EQ(current(), "idle");
}

TEST_F(AnimatorTransitionTest, ABoolTakesTheStateThereAndBack) {
    animator->AddState("idle", 1.f, true).AddTransition("run").When(AnimatorCondition::BoolIs("moving", true));
    animator->AddState("run", 1.f, true).AddTransition("idle").When(AnimatorCondition::BoolIs("moving", false));
    StepTenths(2);
    EXPECT_EQ(current(), "idle");
    animator->SetBool("moving", true);
    EXPECT_TRUE(animator->GetBool("moving"));
    StepTenths(1);
    EXPECT_EQ(current(), "run");
    // Unlike a trigger, a bool is not used up by the transition it sets off; the state changes
    // back only when the game clears it.
    StepTenths(5);
    EXPECT_EQ(current(), "run");
    animator->SetBool("moving", false);
    StepTenths(1);
    EXPECT_EQ(current(), "idle");
}

TEST_F(AnimatorTransitionTest, NumbersCompareStrictlyWithTheirThreshold) {
    struct Case {
        float speed;
        int look;
        const char* expected;
    };
    // A speed of exactly 0.1 stays in idle because Greater excludes the threshold itself, while
    // 0.11 passes it. Equals needs the exact number, so a look of 2 does nothing.
    const Case cases[] = {
        {0.05f, 0, "idle"}, {0.1f, 0, "idle"}, {0.11f, 0, "run"}, {-3.f, 0, "reverse"},
        {0.f, 2, "idle"},   {0.f, 3, "look3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " look " << c.look);
        Renew();
        AnimatorState& idle = animator->AddState("idle", 1.f, true);
        animator->AddState("run", 1.f, true);
        animator->AddState("reverse", 1.f, true);
        animator->AddState("look3", 1.f, true);
        // No parameter is declared separately: the conditions themselves make "speed" a float and
        // "look" an integer. The values are therefore set after the conditions are in place.
        idle.AddTransition("run").When(AnimatorCondition::Greater("speed", 0.1f));
        idle.AddTransition("reverse").When(AnimatorCondition::Less("speed", -0.1f));
        idle.AddTransition("look3").When(AnimatorCondition::Equals("look", 3));
        animator->SetFloat("speed", c.speed);
        animator->SetInteger("look", c.look);
        StepTenths(1);
        EXPECT_EQ(current(), c.expected);
        // Reading the values back after the step shows that a transition does not use up numbers.
        EXPECT_FLOAT_EQ(animator->GetFloat("speed"), c.speed);
        EXPECT_EQ(animator->GetInteger("look"), c.look);
    }
}

TEST_F(AnimatorTransitionTest, AllConditionsOfATransitionMustHold) {
    // Each further When on the same transition narrows it. Being grounded alone must not set it
    // off; the speed has to exceed 1 as well.
    animator->AddState("idle", 1.f, true)
        .AddTransition("run")
        .When(AnimatorCondition::BoolIs("grounded", true))
        .When(AnimatorCondition::Greater("speed", 1.f));
    animator->AddState("run", 1.f, true);
    animator->SetBool("grounded", true);
    StepTenths(1);
    EXPECT_EQ(current(), "idle");
    animator->SetFloat("speed", 2.f);
    StepTenths(1);
    EXPECT_EQ(current(), "run");
}

TEST_F(AnimatorTransitionTest, AStateThatPlaysOnceLeavesAtItsExitTime) {
    animator->AddState("fall", 1.f, false).AddTransition("idle").WithExitTime(1.f);
    animator->AddState("idle", 1.f, true);
    // Nine and then eleven frames lie on either side of the exit point, since landing on exactly
    // ten would leave the result to rounding.
    StepTenths(9);
    EXPECT_EQ(current(), "fall");
    StepTenths(2);
    EXPECT_EQ(current(), "idle");
}

TEST_F(AnimatorTransitionTest, ALoopingStateWithAnEarlyExitTimeLeavesOnlyAtThatPointOfAPass) {
    animator->AddState("walk", 1.f, true)
        .AddTransition("stop")
        .WithExitTime(0.5f)
        .When(AnimatorCondition::BoolIs("tired", true));
    animator->AddState("stop", 1.f, false);
    StepTenths(6);  // 0.6: past this pass's exit point
    animator->SetBool("tired", true);
    // The bool holds all the way from 0.6 to 1.4, yet nothing happens: a looping state leaves only
    // in a step that crosses its exit point, not at any time after it. The next crossing is at
    // 1.5.
    StepTenths(8);  // 1.4
    EXPECT_EQ(current(), "walk");
    StepTenths(2);  // 1.6: the next pass reaches 0.5
    EXPECT_EQ(current(), "stop");
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionsLeaveEveryStateButDoNotRestartTheirOwn) {
    for (const char* from : {"idle", "run"}) {
        SCOPED_TRACE(from);
        Renew();
        animator->AddState("idle", 1.f, true);
        animator->AddState("run", 1.f, true);
        animator->AddState("dead", 2.f, false);
        animator->AddAnyStateTransition("dead").When(AnimatorCondition::BoolIs("dead", true));
        animator->Play(from);
        animator->SetBool("dead", true);
        // The step that takes the transition leaves "dead" at time zero, so only the five frames
        // after it count: 0.5 s of a 2 s state is 0.25.
        StepTenths(1);
        EXPECT_EQ(current(), "dead");
        StepTenths(5);
        // The bool still holds, yet "dead" plays on instead of starting over each frame.
        EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-4f);
    }
}

TEST_F(AnimatorTransitionTest, AnAnyStateTransitionAllowedToItselfRestartsItsState) {
    animator->AddState("hit", 1.f, false);
    // Without this permission a transition into the current state is ignored. A trigger suits it
    // because it is used up, where a bool left true would ask for a restart on every step.
    animator->AddAnyStateTransition("hit").When(AnimatorCondition::Trigger("Hit")).AllowTransitionToSelf();
    StepTenths(5);
    animator->SetTrigger("Hit");
    StepTenths(1);
    EXPECT_EQ(current(), "hit");
    // Had the state simply played on, its time would be 0.6 here. Zero shows both the restart and
    // that the step ends with the transition.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.f, 1e-6f);
}

TEST_F(AnimatorTransitionTest, OneStepTakesOneTransition) {
    animator->AddState("a", 1.f, true).AddTransition("b").When(AnimatorCondition::BoolIs("go", true));
    animator->AddState("b", 1.f, true).AddTransition("c").When(AnimatorCondition::BoolIs("go", true));
    animator->AddState("c", 1.f, true);
    // One bool satisfies both links of the chain. Following it as far as it goes in one step would
    // reach "c" on the first frame.
    animator->SetBool("go", true);
    StepTenths(1);
    EXPECT_EQ(current(), "b");
    StepTenths(1);
    EXPECT_EQ(current(), "c");
}

TEST_F(AnimatorTransitionTest, ATransitionToAMissingStateIsReportedOnceAndGoesNowhere) {
    animator->AddState("idle", 1.f, true).AddTransition("nowhere").When(AnimatorCondition::BoolIs("go", true));
    animator->SetBool("go", true);
    // The condition holds on each of the five frames, so the transition is tried again and again,
    // but the missing target is reported once.
    StepTenths(5);
    EXPECT_EQ(current(), "idle");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("nowhere"));
}

TEST_F(AnimatorTransitionTest, UnknownOrMistypedParametersAreReportedOnceAndChangeNothing) {
    animator->AddState("idle", 1.f, true).AddTransition("run").When(AnimatorCondition::Greater("speed", 0.5f));
    animator->AddState("run", 1.f, true);
    // Thirty bad calls give two warnings. The bool and integer calls share one, because both
    // misuse the same parameter "speed", which its condition made a float.
    for (int frame = 0; frame < 10; ++frame) {
        animator->SetFloat("sped", 3.f);
        animator->SetBool("speed", true);
        animator->SetInteger("speed", 7);
        StepTenths(1);
    }
    // Had the integer 7 been converted and stored, it would exceed 0.5 and send the state to
    // "run".
    EXPECT_EQ(current(), "idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // the unknown name, then the wrong type
}
