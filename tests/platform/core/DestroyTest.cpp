// Deferred, idempotent destruction; handles that read empty; loops over children that destroy by index.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class Counter : public Component {
public:
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

using DestroyTest = testing_support::EngineFixture;
}  // namespace

TEST_F(DestroyTest, DeferredToEndOfFrameAndIdempotent) {
    Counter::destroyed = 0;
    GameObject* object = Make("Doomed");
    object->AddComponent<Counter>();
    Ref<GameObject> handle(object);
    Destroy(object);
    Destroy(object);
    EXPECT_TRUE(handle);  // still there until the frame ends
    StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Counter::destroyed, 1);
}

TEST_F(DestroyTest, TakesTheChildrenAndEmptiesTheirHandles) {
    GameObject* parent = Make("Parent");
    Ref<GameObject> child(Make("Child", &parent->transform()));
    Ref<Counter> grandChildComponent(Make("GrandChild", &child->transform())->AddComponent<Counter>());
    Destroy(parent);
    StepFrames(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandChildComponent);
}

TEST_F(DestroyTest, LoopOverChildrenDestroyingByIndexSkipsNone) {
    GameObject* parent = Make("Parent");
    for (int i = 0; i < 6; ++i) Make("Child" + std::to_string(i), &parent->transform());
    for (int i = 0; i < parent->transform().childCount(); ++i) Destroy(&parent->transform().GetChild(i)->gameObject());
    EXPECT_EQ(parent->transform().childCount(), 6);
    StepFrames(1);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(DestroyTest, DelayedDestroyWaitsInGameTime) {
    Ref<GameObject> object(Make("Later"));
    Destroy(object.Get(), 0.5f);
    StepFrames(20);  // a third of a second
    EXPECT_TRUE(object);
    StepFrames(20);
    EXPECT_FALSE(object);
}

TEST_F(DestroyTest, FindSkipsInactiveAndDestroyed) {
    GameObject* a = Make("Target");
    a->tag = "Goal";
    EXPECT_EQ(GameObject::Find("Target"), a);
    EXPECT_EQ(GameObject::FindWithTag("Goal"), a);
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("Target"), nullptr);
    a->SetActive(true);
    GameObject* child = Make("Leaf", &a->transform());
    EXPECT_EQ(GameObject::Find("Target/Leaf"), child);
    Destroy(a);
    EXPECT_EQ(GameObject::Find("Target"), nullptr);
}
