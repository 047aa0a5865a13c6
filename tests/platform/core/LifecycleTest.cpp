// Lifecycle order, activation, components enabled and disabled, frame and fixed-step timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Steps the engine and compares the exact sequence of lifecycle hooks, which the recording
// components append to this one list. Activation hooks run inside the call that causes them, while
// Start and the updates wait for the next frame, so tests look at the list both before and after a
// step. The timing tests count fixed steps and read the clocks instead. The list is shared by all
// components of a test, which makes the order between objects visible, and the fixture empties it
// before each test.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string label = "r";
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class FixedCounter : public Component {
public:
    int fixedSteps = 0;
    // Read inside FixedUpdate, where deltaTime gives the fixed step and not the length of the
    // frame.
    float deltaSeenInFixed = 0;
    void FixedUpdate() override {
        ++fixedSteps;
        deltaSeenInFixed = Time::deltaTime();
    }
};

class LifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
    }
};
}  // namespace

TEST_F(LifecycleTest, AwakeInsideInstantiateStartAfterCallBeforeFirstUpdate) {
    auto made = MakeTemplate("Thing", [](GameObject& root) { root.AddComponent<Recorder>(); });
    Instantiate(*made);
    // One Awake only: building the template ran no hooks, and the copy is awake before Instantiate
    // returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, FieldsSetByTheBuilderAreSeenInAwake) {
    auto made = MakeTemplate("Thing", [](GameObject& root) { root.AddComponent<Recorder>()->label = "built"; });
    Instantiate(*made);
    // Stops the test here if nothing was recorded, since front() on an empty vector is undefined.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "built.Awake");
}

TEST_F(LifecycleTest, ObjectCreatedInactiveStartsOnlyWhenActivated) {
    GameObject* object = Make("Sleeper");
    // Switched off before the component is added, so that even Awake is held back until
    // activation.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    StepFrames(3);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    StepFrames(1);
    EXPECT_EQ(journal.back(), "r.Update");
    object->SetActive(false);
    EXPECT_EQ(journal.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdate) {
    auto* recorder = Make("A")->AddComponent<Recorder>();
    StepFrames(1);
    recorder->SetEnabled(false);
    // Drops the earlier hooks, including the OnDisable that the line above has just recorded.
    journal.clear();
    StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{}));
    recorder->SetEnabled(true);
    // Enabling again does not repeat Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentIsInactiveInHierarchy) {
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", &parent->transform());
    child->AddComponent<Recorder>();
    parent->SetActive(false);
    // activeSelf is the child's own switch and stays on; activeInHierarchy also takes in the
    // parent, and it is the one the hooks follow.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(journal.back(), "r.OnDisable");
    parent->SetActive(true);
    EXPECT_EQ(journal.back(), "r.OnEnable");
}

TEST_F(LifecycleTest, FixedStepsCarryTheRemainder) {
    auto* counter = Make("Fixed")->AddComponent<FixedCounter>();
    // 0.05 s holds two steps of 0.02 s and leaves 0.01 s over for the next frame.
    StepFrames(1, 0.05f);
    EXPECT_EQ(counter->fixedSteps, 2);
    StepFrames(1, 0.05f);  // 0.01 carried + 0.05 = three steps
    EXPECT_EQ(counter->fixedSteps, 5);
    EXPECT_FLOAT_EQ(counter->deltaSeenInFixed, 0.02f);
}

TEST_F(LifecycleTest, AtMostEightFixedStepsPerFrame) {
    auto* counter = Make("Fixed")->AddComponent<FixedCounter>();
    // 0.3 s would hold fifteen steps of 0.02 s, but the frame stops at eight.
    StepFrames(1, 0.3f);
    EXPECT_EQ(counter->fixedSteps, 8);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsGameTimeNotRealTime) {
    StepFrames(10, 0.1f);
    const float game = Time::time();
    Time::SetTimeScale(0);
    StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), game);
    // Twice ten frames of 0.1 s: real time counts the second half as well, although game time
    // stood still.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-4);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.f);
}

TEST_F(LifecycleTest, ComponentsAddedAndRemovedAtRunTime) {
    GameObject* object = Make("A");
    auto* recorder = object->AddComponent<Recorder>();
    StepFrames(1);
    // Only the component is marked; the object stays and can be asked for it afterwards.
    Destroy(recorder);
    EXPECT_NE(object->GetComponent<Recorder>(), recorder);  // pending: already invisible to lookups
    StepFrames(1);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

namespace {
class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("broken update"); }
};
// Fails outside any component, to show that a broken system does not end the frame loop either.
class ThrowingSystem : public EngineSystem {
public:
    void Render() override { throw std::runtime_error("broken drawing"); }
};
}  // namespace

TEST_F(LifecycleTest, ExceptionsAreLoggedAndTheFrameGoesOn) {
    // Failures first, between and last: the loop goes on after each one, every frame.
    Make("Bad")->AddComponent<Thrower>();
    Make("Good")->AddComponent<Recorder>();
    Make("Bad")->AddComponent<Thrower>();
    Make("Bad")->AddComponent<Thrower>();
    Make("Good")->AddComponent<Recorder>();
    Make("Bad")->AddComponent<Thrower>();
    auto system = std::make_shared<ThrowingSystem>();
    Engine::AddSystem(system);
    StepFrames(2);
    // Taken out again so that it does not go on throwing in later frames.
    Engine::RemoveSystem(system.get());
    // Two recorders over two frames give four updates, and the four throwers give the eight
    // failures counted below.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 4);
    int failures = 0;
    // Adds one for each entry that begins with this text; a match further along does not count.
    for (const auto& entry : log.entries()) failures += entry.text.find("Update of 'Bad' failed: broken update") == 0;
    EXPECT_EQ(failures, 8);
    EXPECT_TRUE(log.Contains("broken drawing"));
}

namespace {
// Records Start and its first Update, each under its label.
class Starter : public Component {
public:
    std::string label;
    // Keeps the list to the first Update, so later frames would add nothing to compare.
    bool updated = false;
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override {
        if (!updated) journal.push_back(label + ".Update");
        updated = true;
    }
};
Starter* MakeStarter(GameObject* object, const std::string& label) {
    auto* starter = object->AddComponent<Starter>();
    // Set after AddComponent, which is early enough because Start waits for the next frame.
    starter->label = label;
    return starter;
}
}  // namespace

TEST_F(LifecycleTest, PooledComponentsWaitUnstartedAndStartInTheOrderTheyWereMade) {
    // A pool put away before its first frame, a component switched off, and one made later.
    GameObject* pooledFirst = Make("PooledFirst");
    MakeStarter(pooledFirst, "pooledFirst");
    // Put away before any frame has run, so its Start is still owed.
    pooledFirst->SetActive(false);
    Starter* switchedOff = MakeStarter(Make("Off"), "off");
    switchedOff->SetEnabled(false);
    GameObject* pooledSecond = Make("PooledSecond");
    MakeStarter(pooledSecond, "pooledSecond");
    pooledSecond->SetActive(false);
    StepFrames(5);
    // Five frames bring no Start, whether the object is inactive or only the component is
    // disabled.
    EXPECT_TRUE(journal.empty());

    // Taken out in another order, alongside a new one: Start still goes by when each was made.
    MakeStarter(Make("Fresh"), "fresh");
    pooledSecond->SetActive(true);
    switchedOff->SetEnabled(true);
    pooledFirst->SetActive(true);
    StepFrames(1);
    // They were woken as second, off, first, yet Start follows the order of creation. All Starts
    // come before the first Update, and the updates keep the same order.
    EXPECT_EQ(journal, (std::vector<std::string>{"pooledFirst.Start", "off.Start", "pooledSecond.Start", "fresh.Start",
                                                 "pooledFirst.Update", "off.Update", "pooledSecond.Update",
                                                 "fresh.Update"}));
}

TEST_F(LifecycleTest, StartThatWakesAnotherStartsItInTheSamePass) {
    // The first one's Start takes the second out of the pool; the second starts before any Update.
    GameObject* sleeper = Make("Sleeper");
    sleeper->SetActive(false);
    struct Waker : Component {
        Ref<GameObject> target;
        void Start() override {
            journal.push_back("waker.Start");
            // Adds a component to the pass that is running at this moment, so the pass must pick
            // up newcomers before it ends.
            target->SetActive(true);
        }
        void Update() override { journal.push_back("waker.Update"); }
    };
    MakeStarter(sleeper, "sleeper");
    // The target has to be set before the frame is stepped, since Start follows the handle without
    // a check.
    Make("Waker")->AddComponent<Waker>()->target = sleeper;
    StepFrames(1);
    // The sleeper starts second, because it was woken by the waker, but updates first, because its
    // component was made first.
    EXPECT_EQ(journal, (std::vector<std::string>{"waker.Start", "sleeper.Start", "sleeper.Update", "waker.Update"}));
}
