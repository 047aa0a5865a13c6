// Deferred, idempotent destruction; handles that read empty; loops over children that destroy by index.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Destroys objects and steps frames to show what changes at the call and what waits for the end of
// the frame. Lookups lose a marked object at once, while handles, child lists and memory keep it
// until the flush. The order tests attach a Witness to each object; its hooks and destructor write
// to one shared event list that is compared with the expected sequence. That list and the counters
// outlive a single test, so they have to be cleared before use.
class Counter : public Component {
public:
    // Static so that the count can be read after the component is gone; a test that uses it sets
    // it to zero first.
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
    // Two levels below the destroyed parent, and a handle to a component rather than an object, so
    // the whole subtree has to go.
    Ref<Counter> grandChildComponent(Make("GrandChild", &child->transform())->AddComponent<Counter>());
    Destroy(parent);
    StepFrames(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandChildComponent);
}

TEST_F(DestroyTest, LoopOverChildrenDestroyingByIndexSkipsNone) {
    GameObject* parent = Make("Parent");
    for (int i = 0; i < 6; ++i) Make("Child" + std::to_string(i), &parent->transform());
    // Works because children stay in the list until the frame ends. If each call removed its child
    // at once, the later ones would shift down and the loop would stop after three of the six.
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
    // Forty frames make two thirds of a second, past the 0.5 s delay.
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
    // No frame is stepped here: the mark alone hides the object from Find.
    Destroy(a);
    EXPECT_EQ(GameObject::Find("Target"), nullptr);
}

namespace {
std::vector<std::string> events;
// What each witness's OnDestroy found alive, by label.
std::map<std::string, std::vector<std::string>> seenOnDestroy;

// Records its hooks and its own end (the moment its object is freed).
class Witness : public Component {
public:
    std::string label;
    void OnDisable() override { events.push_back(label + ".OnDisable"); }
    // The component being destroyed is already marked, so it does not find itself in its own list.
    void OnDestroy() override {
        events.push_back(label + ".OnDestroy");
        // A hook that looks around while others are being destroyed sees only what is still alive.
        auto& seen = seenOnDestroy[label];
        for (Witness* other : Engine::FindObjectsOfType<Witness>()) seen.push_back(other->label);
    }
    // The label is a member of the witness, so it can still be read here, when its object may be
    // half gone.
    ~Witness() override { events.push_back(label + ".freed"); }
};

Witness* Witnessed(GameObject* object) {
    auto* witness = object->AddComponent<Witness>();
    // The label is set after AddComponent, so Awake and OnEnable would still see it empty; Witness
    // records only later hooks.
    witness->label = object->name;
    return witness;
}

class DestroyOrderTest : public DestroyTest {
protected:
    void SetUp() override {
        DestroyTest::SetUp();
        events.clear();
        seenOnDestroy.clear();
    }
    void TearDown() override {
        // Any witness freed by the base teardown still writes to the events, so they are cleared
        // after it.
        DestroyTest::TearDown();
        events.clear();
    }
};
}  // namespace

TEST_F(DestroyOrderTest, HooksAndFreeingFollowTheDestroyOrderAndTheSurvivorsKeepTheirs) {
    std::vector<GameObject*> roots;
    for (const char* name : {"A", "B", "C", "D", "E"}) roots.push_back(Make(name));
    for (GameObject* root : roots) Witnessed(root);
    GameObject* leaf = Make("B1", &roots[1]->transform());
    Witnessed(leaf);
    Witnessed(Make("B2", &roots[1]->transform()));
    StepFrames(1);

    // Destroyed out of creation order, and a child before its parent's turn.
    Destroy(roots[3]);
    Destroy(roots[1]);
    // B1 already goes with its parent; its hooks still appear only once in the list below.
    Destroy(leaf);
    StepFrames(1);
    // Each destroyed root is finished before the next begins. Within B, the hooks run through the
    // whole subtree, parent first, and only then is anything freed.
    EXPECT_EQ(events, (std::vector<std::string>{"D.OnDisable", "D.OnDestroy", "D.freed",  //
                                                "B.OnDisable", "B.OnDestroy", "B1.OnDisable", "B1.OnDestroy",
                                                "B2.OnDisable", "B2.OnDestroy", "B.freed", "B1.freed", "B2.freed"}));
    std::vector<std::string> survivors;
    for (Witness* w : Engine::FindObjectsOfType<Witness>()) survivors.push_back(w->label);
    EXPECT_EQ(survivors, (std::vector<std::string>{"A", "C", "E"}));
    // A new object comes after the survivors.
    Witnessed(Make("F"));
    EXPECT_EQ(Engine::FindObjectOfType<Witness>()->label, "A");
    EXPECT_EQ(Engine::FindObjectsOfType<Witness>().back()->label, "F");
}

TEST_F(DestroyOrderTest, AHookDuringTheFlushSeesOnlyWhatIsStillAlive) {
    Witnessed(Make("First"));
    GameObject* second = Make("Second");
    Witnessed(second);
    Witnessed(Make("Third"));
    Destroy(GameObject::Find("First"));
    Destroy(second);
    StepFrames(1);
    // The first is gone before the second's hooks run; objects marked for destruction are skipped.
    const auto at = [](const char* event) { return std::find(events.begin(), events.end(), event) - events.begin(); };
    // A missing event yields the end position, so a First that was never freed fails here too.
    EXPECT_LT(at("First.freed"), at("Second.OnDestroy"));
    // Second still exists at this point but is marked, so only Third is seen.
    EXPECT_EQ(seenOnDestroy["First"], (std::vector<std::string>{"Third"}));
    EXPECT_EQ(seenOnDestroy["Second"], (std::vector<std::string>{"Third"}));
}

TEST_F(DestroyTest, DestroyedChildrenLeaveTheOthersInTheirOrder) {
    GameObject* parent = Make("Parent");
    for (int i = 0; i < 8; ++i) Make("Child" + std::to_string(i), &parent->transform());
    // The indices 6, 0 and 3 all refer to the untouched list, since nothing is removed before the
    // step.
    Destroy(&parent->transform().GetChild(6)->gameObject());
    Destroy(&parent->transform().GetChild(0)->gameObject());
    Destroy(&parent->transform().GetChild(3)->gameObject());
    StepFrames(1);
    std::vector<std::string> names;
    for (Transform* child : parent->transform().children()) names.push_back(child->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"Child1", "Child2", "Child4", "Child5", "Child7"}));
    // Child4 now sits at position 2, so its sibling index has moved down with it.
    EXPECT_EQ(parent->transform().GetChild(2)->GetSiblingIndex(), 2);
}
