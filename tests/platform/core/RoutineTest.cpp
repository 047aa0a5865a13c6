// Routines in game and real time, stopping them, and delayed calls.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Each routine or call leaves its trace in a counter. Parent and Fire share one, so a test uses
// only one of the two.
class Waiter : public Component {
public:
    int gameTicks = 0;
    int realTicks = 0;
    int fired = 0;
    int repeated = 0;
    std::shared_ptr<int> keepAlive = std::make_shared<int>(7);

    // Never returns by itself: it ends by being stopped or destroyed. The first tick comes after a
    // full second, not at the start.
    Routine CountGameSeconds() {
        while (true) {
            co_await WaitForSeconds(1.f);
            ++gameTicks;
        }
    }
    Routine CountRealSeconds() {
        while (true) {
            co_await WaitForSecondsRealtime(1.f);
            ++realTicks;
        }
    }
    // The parameter is held by value in the coroutine frame, so its use count tells whether the
    // frame still exists.
    Routine HoldsResource(std::shared_ptr<int> resource) {
        co_await WaitForSeconds(100.f);
        ++*resource;
    }
    Routine Child() { co_await WaitForSeconds(0.5f); }
    Routine Parent() {
        co_await Child();
        ++fired;
    }
    void Fire() { ++fired; }
    void Repeat() { ++repeated; }
};

using RoutineTest = testing_support::EngineFixture;
}  // namespace

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeGoesOn) {
    auto* waiter = Make("W")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->CountGameSeconds());
    waiter->StartCoroutine(waiter->CountRealSeconds());
    // The extra 0.05 s keeps the check clear of frame rounding: ticks fall at about 1 s and 2 s.
    StepSeconds(2.05f);
    EXPECT_EQ(waiter->gameTicks, 2);
    EXPECT_EQ(waiter->realTicks, 2);
    Time::SetTimeScale(0);
    StepSeconds(3.f);
    EXPECT_EQ(waiter->gameTicks, 2);
    // Three more real seconds add the ticks at 3, 4 and 5 s, while game time stood still.
    EXPECT_EQ(waiter->realTicks, 5);
}

TEST_F(RoutineTest, StopByHandleStopAllAndDeactivation) {
    auto* waiter = Make("W")->AddComponent<Waiter>();
    CoroutineHandle game = waiter->StartCoroutine(waiter->CountGameSeconds());
    waiter->StartCoroutine(waiter->CountRealSeconds());
    // Ends this one routine before its first tick; the real-time one goes on to tick once.
    waiter->StopCoroutine(game);
    StepSeconds(1.05f);
    EXPECT_EQ(waiter->gameTicks, 0);
    EXPECT_EQ(waiter->realTicks, 1);
    waiter->StopAllCoroutines();
    StepSeconds(1.05f);
    EXPECT_EQ(waiter->realTicks, 1);

    waiter->StartCoroutine(waiter->CountGameSeconds());
    waiter->gameObject().SetActive(false);
    // Switching the object on again does not bring back the routine that deactivation ended.
    waiter->gameObject().SetActive(true);
    StepSeconds(1.05f);
    EXPECT_EQ(waiter->gameTicks, 0);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, DestroyedWhileSuspendedFreesTheFrame) {
    auto resource = std::make_shared<int>(0);
    GameObject* object = Make("W");
    auto* waiter = object->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->HoldsResource(resource));
    // One owner is this test, the other the suspended frame.
    EXPECT_EQ(resource.use_count(), 2);
    Destroy(object);
    StepFrames(1);
    EXPECT_EQ(resource.use_count(), 1);
    // Still 0, so the frame was destroyed and not resumed to its end.
    EXPECT_EQ(*resource, 0);
}

TEST_F(RoutineTest, AwaitingAChildRoutineResumesAfterIt) {
    auto* waiter = Make("W")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Parent());
    // The child waits 0.5 s: at 0.3 s the parent is still suspended, at 0.7 s it has gone on.
    StepSeconds(0.3f);
    EXPECT_EQ(waiter->fired, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(waiter->fired, 1);
}

TEST_F(RoutineTest, RoutineNotStartedOnInactiveObject) {
    auto* waiter = Make("W")->AddComponent<Waiter>();
    waiter->gameObject().SetActive(false);
    // The refusal shows as an empty handle.
    EXPECT_FALSE(waiter->StartCoroutine(waiter->CountGameSeconds()));
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, DelayedCallsFireRepeatCancelAndRunOnInactiveObjects) {
    auto* waiter = Make("W")->AddComponent<Waiter>();
    waiter->Invoke(&Waiter::Fire, 0.5f);
    waiter->InvokeRepeating(&Waiter::Repeat, 0.1f, 0.2f);
    EXPECT_TRUE(waiter->IsInvoking(&Waiter::Fire));
    // Deactivation ends routines but must leave delayed calls running.
    waiter->gameObject().SetActive(false);
    StepSeconds(0.45f);
    EXPECT_EQ(waiter->fired, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(waiter->fired, 1);
    // A single call is forgotten once it has fired.
    EXPECT_FALSE(waiter->IsInvoking(&Waiter::Fire));
    EXPECT_EQ(waiter->repeated, 3);  // at 0.1, 0.3 and 0.5
    // Without this the next repeat would come at 0.7 s, inside the second stepped below.
    waiter->CancelInvoke(&Waiter::Repeat);
    StepSeconds(1.f);
    EXPECT_EQ(waiter->repeated, 3);
}

TEST_F(RoutineTest, DelayedCallsWaitInGameTime) {
    auto* waiter = Make("W")->AddComponent<Waiter>();
    waiter->Invoke(&Waiter::Fire, 0.2f);
    Time::SetTimeScale(0);
    // Five times the delay passes in real time, yet none of it counts towards the 0.2 s.
    StepSeconds(1.f);
    EXPECT_EQ(waiter->fired, 0);
    Time::SetTimeScale(1);
    StepSeconds(0.25f);
    EXPECT_EQ(waiter->fired, 1);
}
