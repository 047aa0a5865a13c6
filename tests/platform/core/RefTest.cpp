// Handles to destroyed objects: empty after a reused slot, stopping a checked build when dereferenced,
// and delayed calls whose owner is gone; which hooks the frame loop sees a class override.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class Counter : public Component {
public:
    int fired = 0;
    void Fire() { ++fired; }
};

class RefTest : public testing_support::EngineFixture {};

using RefDeathTest = RefTest;
}  // namespace

TEST_F(RefTest, OldHandleStaysEmptyWhenItsSlotIsReused) {
    GameObject* first = Make("First");
    const Ref<GameObject> old(first);
    const uint32_t slot = first->slotIndex();
    Destroy(first);
    StepFrames(1);
    EXPECT_FALSE(old);

    // Objects made until one lands in the freed slot: the old handle must not see it.
    GameObject* reuser = nullptr;
    for (int i = 0; i < 8 && !reuser; ++i) {
        GameObject* made = Make("Second");
        if (made->slotIndex() == slot) reuser = made;
    }
    ASSERT_NE(reuser, nullptr) << "the freed slot was not reused";
    EXPECT_FALSE(old);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_FALSE(old == Ref<GameObject>(reuser));
    EXPECT_EQ(Ref<GameObject>(reuser).Get(), reuser);
}

TEST_F(RefTest, DelayedCallOfADestroyedOwnerIsDropped) {
    GameObject* object = Make("Owner");
    Counter* counter = object->AddComponent<Counter>();
    counter->Invoke(&Counter::Fire, 0.5f);
    counter->InvokeRepeating(&Counter::Fire, 0.1f, 0.1f);
    StepFrames(1);
    Destroy(object);
    StepFrames(1);
    // A new component may take the freed memory and slot; the old calls must neither fire on it nor count as its own.
    Counter* next = Make("Next")->AddComponent<Counter>();
    StepSeconds(1.f);
    EXPECT_EQ(next->fired, 0);
    EXPECT_FALSE(next->IsInvoking());
}

#ifdef PG_CHECKED_REFS
TEST_F(RefDeathTest, DereferencingADeadHandleNamesTheTypeAndStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Counter* counter = Make("Gone")->AddComponent<Counter>();
    const Ref<Counter> handle(counter);
    Destroy(&counter->gameObject());
    StepFrames(1);
    EXPECT_DEATH(handle->Fire(), "Dereferenced an empty Ref<\\(anonymous namespace\\)::Counter>");
    EXPECT_DEATH((void)(*Ref<GameObject>()).name, "Dereferenced an empty Ref<engine::GameObject>");
}
#endif

namespace {
class UpdatesOnly : public Component {
    void Update() override {}
};
class Middle : public Component {
public:
    void LateUpdate() override {}
    void OnTriggerEnter2D(Collider2D&) override {}
};
class InheritsMiddle : public Middle {
public:
    void FixedUpdate() override {}
};
class Overloads : public Component {
public:
    using Component::Update;
    void Update(int) {}
};
}  // namespace

// Only the hooks a class (or a base between it and Component) overrides are called by the loop.
static_assert(Component::HooksOf<Component>() == 0);
static_assert(Component::HooksOf<UpdatesOnly>() == Component::kUpdate);  // a private override counts
static_assert(Component::HooksOf<InheritsMiddle>() ==
              (Component::kFixedUpdate | Component::kLateUpdate | Component::kTriggerEnter));
// A name that resolves to several functions cannot be told apart: it is called, to be safe.
static_assert(Component::HooksOf<Overloads>() == Component::kUpdate);
