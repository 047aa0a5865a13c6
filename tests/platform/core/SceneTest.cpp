// Scene loads at the end of the frame, objects kept across loads, scene singletons, reloads.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// The usual scene singleton: the first one registers, a second destroys itself.
class Director : public Component {
public:
    // Static, so it outlives every scene. As a Ref it reads empty once its object is destroyed,
    // which lets the next scene's Director register without a reset.
    static inline Ref<Director> instance;
    static inline int builds = 0;
    void Awake() override {
        if (instance && instance.Get() != this) {
            Destroy(&gameObject());
            // Must leave before the assignment below, or the object being destroyed would take the
            // first one's place.
            return;
        }
        instance = this;
    }
};

class SceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A static count carries over between tests unless it is cleared here.
        Director::builds = 0;
        // Runs on every load of "Level", so builds counts the loads.
        SceneManager::Register("Level", [](Scene&) {
            ++Director::builds;
            GameObject::Create("Director")->AddComponent<Director>();
            GameObject::Create("Scenery");
        });
    }
};
}  // namespace

TEST_F(SceneTest, LoadTakesEffectAtEndOfFrameAndKeepsPersistentObjects) {
    Ref<GameObject> plain(Make("Plain"));
    GameObject* kept = Make("Kept");
    DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef(kept);
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    // The request alone changes nothing yet: the old scene and its objects stay until the frame
    // ends.
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Test");
    EXPECT_TRUE(plain);
    StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Level");
    EXPECT_FALSE(plain);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(GameObject::Find("Scenery"), nullptr);
}

TEST_F(SceneTest, SecondSingletonDestroysItselfAndLeavesTheFirst) {
    // Loads at once, so the singleton can be read without stepping a frame.
    SceneManager::LoadSceneNow("Level");
    Ref<Director> first = Director::instance;
    ASSERT_TRUE(first);
    Ref<GameObject> second(GameObject::Create("Director2"));
    second->AddComponent<Director>();
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Director::instance.Get(), first.Get());
}

TEST_F(SceneTest, ReloadRebuildsAndOldSingletonReadsEmpty) {
    SceneManager::LoadSceneNow("Level");
    Ref<Director> first = Director::instance;
    SceneManager::ReloadActiveScene();
    StepFrames(1);
    // One build from the first load and one from the reload.
    EXPECT_EQ(Director::builds, 2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Director::instance);  // the new scene's own
    // "Test" has no Director, so the static handle is left pointing at a destroyed object and
    // reads empty.
    SceneManager::LoadScene("Test");
    StepFrames(1);
    EXPECT_FALSE(Director::instance);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndLogged) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // A step in which a wrongly queued load would take effect.
    StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Test");
    EXPECT_TRUE(log.Contains("Nowhere"));
}
