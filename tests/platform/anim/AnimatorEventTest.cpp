// Events: once per pass of their state (looping or not, at either end of a pass), in time order
// within a long step, by method of a component, cut short when an event changes state, and
// failures logged without stopping the frame.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/platform/anim/AnimatorTestSupport.h"

using namespace engine;
using anim_test::AnimatorFixture;

namespace {
// Receiver for the method events. Counting the calls shows that the member function ran on this
// very component, and how often.
class Lander : public Component {
public:
    int landings = 0;
    void Land() { ++landings; }
};

class AnimatorEventTest : public AnimatorFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so both records start empty; a test
    // that loops over cases has to reset what it uses itself.
    int calls = 0;
    std::string order;
};
}  // namespace

TEST_F(AnimatorEventTest, AnEventFiresOncePerPassOfItsState) {
    struct Case {
        bool loop;
        float at;
        int tenths;
        int expected;
    };
    // Step counts stay a tenth or more clear of the event points, so rounding in the summed frame
    // times cannot decide a case. Over 2.7 looping passes, an event at 0.5 is met at 0.5, 1.5 and
    // 2.5 (three), one at 0 at 0, 1 and 2 (three), and one at 1 at 1 and 2 (two).
    const Case cases[] = {
        {true, 0.5f, 4, 0},  {true, 0.5f, 6, 1},  {true, 0.5f, 27, 3},  {false, 0.5f, 27, 1},
        {true, 0.f, 1, 1},   {true, 0.f, 15, 2},  {true, 0.f, 27, 3},   {false, 0.f, 27, 1},
        {true, 1.f, 9, 0},   {true, 1.f, 11, 1},  {true, 1.f, 27, 2},   {false, 1.f, 11, 1},
        {false, 1.f, 27, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "looping" : "once") << ", event at " << c.at << ", "
                                        << c.tenths << " tenths");
        Renew();
        // Renew replaces the animated object but not this counter, which would otherwise carry
        // over into the next case.
        calls = 0;
        animator->AddState("state", 1.f, c.loop).AddEvent(c.at, [this](GameObject&) { ++calls; });
        StepTenths(c.tenths);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(AnimatorEventTest, ALongStepFiresEveryPassItCoversInTimeOrder) {
    // The later event is added first, so the expected order can only come from event times and not
    // from the order of adding.
    animator->AddState("spin", 1.f, true)
        .AddEvent(0.8f, [this](GameObject&) { order += "b"; })
        .AddEvent(0.2f, [this](GameObject&) { order += "a"; });
    // One step covers 0.2, 0.8, 1.2, 1.8 and 2.2; the next "b" would be due at 2.8.
    animator->Advance(2.5f);
    EXPECT_EQ(order, "ababa");
}

TEST_F(AnimatorEventTest, AMethodEventCallsTheComponentOnTheAnimatedObject) {
    auto* lander = object->AddComponent<Lander>();
    animator->AddState("fall", 0.5f, false).AddEvent(1.f, &Lander::Land);
    // Four tenths are 0.8 of this half-second state, short of its end. The eight that follow run
    // far past it, yet the end event still counts once.
    StepTenths(4);
    EXPECT_EQ(lander->landings, 0);
    StepTenths(8);
    EXPECT_EQ(lander->landings, 1);
}

TEST_F(AnimatorEventTest, AMethodEventWithoutAReceiverIsReportedAndHarmless) {
    animator->AddState("fall", 0.5f, true).AddEvent(0.5f, &Lander::Land, "land");
    StepTenths(12);  // fires twice
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("'land'"));
    EXPECT_TRUE(log.Contains("no receiver"));
}

TEST_F(AnimatorEventTest, AnEventThatPlaysAnotherStateEndsTheOldStatesEvents) {
    // A single step of 1.0 covers both events, but the Play at 0.3 drops the one at 0.6. The start
    // event of "gone" waits for the next Advance.
    animator->AddState("blast", 1.f, false)
        .AddEvent(0.3f, [this](GameObject&) {
            order += "end;";
            animator->Play("gone");
        })
        .AddEvent(0.6f, [this](GameObject&) { order += "late;"; });
    animator->AddState("gone", 1.f, false).AddEvent(0.f, [this](GameObject&) { order += "gone;"; });
    animator->Advance(1.f);
    EXPECT_EQ(current(), "gone");
    EXPECT_EQ(order, "end;");
    animator->Advance(0.1f);
    EXPECT_EQ(order, "end;gone;");
}

TEST_F(AnimatorEventTest, AFailingEventIsLoggedAndTheFrameGoesOn) {
    animator->AddState("state", 1.f, true)
        .AddEvent(0.2f, [](GameObject&) -> void { throw std::runtime_error("boom"); }, "explode")
        .AddEvent(0.4f, [this](GameObject&) { ++calls; });
    // Half a pass reaches both events, so the count of one shows that the event after the throwing
    // one still ran.
    StepTenths(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("explode"));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(AnimatorEventTest, AnEventOfTheStateEnteredByATransitionFiresFromItsStart) {
    animator->AddState("idle", 1.f, true).AddTransition("die").When(AnimatorCondition::Trigger("Die"));
    animator->AddState("die", 1.f, false)
        .AddEvent(0.f, [this](GameObject&) { order += "start;"; })
        .AddEvent(1.f, [this](GameObject&) { order += "end;"; });
    StepTenths(3);
    animator->SetTrigger("Die");
    // The step that takes the transition ends at time zero of "die"; the event at 0 fires in the
    // step that moves on from there.
    StepTenths(1);
    EXPECT_EQ(order, "");
    StepTenths(1);
    EXPECT_EQ(order, "start;");
    StepTenths(12);
    EXPECT_EQ(order, "start;end;");
}

TEST_F(AnimatorEventTest, AnEventMayAddEventsToItsOwnState) {
    AnimatorState& state = animator->AddState("grow", 1.f, true);
    // The callback grows the event list of the state whose events are being fired, so firing must
    // cope with the list changing under it. The counter lets only the first call add, and the 64
    // new events at 0.5 are still due in the same pass.
    state.AddEvent(0.2f, [this, &state](GameObject&) {
        if (calls++ > 0) return;
        for (int i = 0; i < 64; ++i) state.AddEvent(0.5f, [this](GameObject&) { order += "x"; });
    });
    StepTenths(6);
    EXPECT_EQ(order.size(), 64u);
}
