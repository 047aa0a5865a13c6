// Scripted input: bad lines are refused with their number; good ones reach the input state on time.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/ScriptRunner.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Each test gets a fresh runner that is not yet an engine system. Load can therefore be tried
// alone, and a test that wants its steps played calls Engine::AddSystem and then steps frames.
class ScriptRunnerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        InputSystem::Install();
        runner = std::make_shared<app::ScriptRunner>();
    }
    void TearDown() override {
        Engine::RemoveSystem(runner.get());
        EngineFixture::TearDown();
    }
    std::shared_ptr<app::ScriptRunner> runner;
};
}  // namespace

TEST_F(ScriptRunnerTest, RefusesBadLinesWithTheirNumber) {
    // 4000 characters in all, under the 4096 limit, so the lines built from it are refused for
    // depth and not for length. longStep, with its 5000 x's, goes over that limit.
    const std::string deep = std::string(2000, '[') + std::string(2000, ']');
    const std::string longStep = "{\"jump\": \"" + std::string(5000, 'x') + "\"}";
    const std::string unknown = "{\"jump\": \"" + std::string(300, 'y') + "\"}";
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"{\"wait\": 2}\nnot json\n", "line 2: not a JSON object"},
        {"\n\n{\"down\": [1]}\n", "line 3: \"down\" needs [x, y]"},
        {"{\"key_down\": \"nokey\"}", "line 1: \"key_down\""},
        {"{\"jump\": true}", "line 1: unknown step {\"jump\": true}"},
        {"{\"wait\": -1}", "line 1: \"wait\""},
        {"{\"wait\": 1}\n{\"wait\": 2, \"tap\": \"Canvas/Play\"}", "line 2: two actions in one step"},
        {"{\"down\": [1, 2], \"up\": [1, 2]}", "line 1: two actions in one step"},
        {std::string("{\"tap\": \"Play\"}\0\n", 17), "line 1: contains a NUL byte"},
        {"{\"wait\": 1}\n" + deep, "line 2: nested deeper than"},
        {"{\"stuff\": " + deep + "}", "line 1: nested deeper than"},
        {longStep, "line 1: longer than 4096 characters"},
    };
    for (const auto& c : cases) {
        const std::string error = runner->Load(c.text);
        // rfind from position 0 matches only at the very start, so the line number must come
        // first.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text.substr(0, 60) << " -> " << error.substr(0, 200);
        // Keeps a line of thousands of characters from being echoed whole.
        EXPECT_LT(error.size(), 140u) << error.substr(0, 200);
    }
    // A bad line is quoted up to its 80th character.
    EXPECT_EQ(runner->Load(unknown), "line 1: unknown step " + unknown.substr(0, 80) + "...");
    EXPECT_EQ(runner->Load("{\"wait\": 1}\n\n{\"up\": [1, 2]}\n{\"axis\": \"Horizontal\", \"value\": 1}\n"), "");
}

TEST_F(ScriptRunnerTest, RefusesFilesThatAreNotScripts) {
    const auto folder = std::filesystem::temp_directory_path();
    EXPECT_NE(runner->LoadFile(folder.string()).find("is a folder"), std::string::npos);
    // /dev/zero has no end, so reading until end of file would never return; the refusal has to
    // come from a size cap.
    EXPECT_NE(runner->LoadFile("/dev/zero").find("larger than 1 MiB"), std::string::npos);
    EXPECT_NE(runner->LoadFile((folder / "no-such-script.jsonl").string()).find("cannot open"), std::string::npos);
}

// A wait of N met in frame F lets the next step run in frame F + N, and steps with no wait between
// them share a frame. Here the wait of 2 is met in frame 1, so the finger goes down in frame 3,
// the move and the key come in frame 4, and the release in frame 5.
TEST_F(ScriptRunnerTest, StepsReachTheInputAfterTheirWaits) {
    ASSERT_EQ(runner->Load(R"({"wait": 2}
{"down": [100, 50], "finger": 4}
{"wait": 1}
{"move": [120, 50], "finger": 4}
{"key_down": "space"}
{"wait": 1}
{"up": [120, 50], "finger": 4}
)"),
              "");
    Engine::AddSystem(runner);
    StepFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(runner->finished());
}

TEST_F(ScriptRunnerTest, TapPressesAndReleasesAtTheLocatedPoint) {
    Make("Button");
    // A fixed point replaces any layout, so the test needs no canvas.
    runner->SetLocator([](GameObject&) { return std::optional<Vector2>(Vector2(30, 40)); });
    ASSERT_EQ(runner->Load("{\"tap\": \"Button\"}\n{\"tap\": \"Missing\"}\n"), "");
    Engine::AddSystem(runner);
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 40));
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The first tap used two frames, press then release. The second tap's missing object passed
    // Load and is reported only when its step runs.
    StepFrames(1);
    ASSERT_EQ(runner->runtimeErrors().size(), 1u);
    EXPECT_NE(runner->runtimeErrors()[0].find("Missing"), std::string::npos);
}

TEST_F(ScriptRunnerTest, AFatalStepProblemStopsTheRunWhileALoggedOneGoesOn) {
    // Registered before Load, which refuses step names it does not know. Without a third argument
    // a problem is recorded and the script goes on.
    runner->AddAction("soft", [](const nlohmann::json&) { return std::string("not now"); });
    runner->AddAction("hard", [](const nlohmann::json&) { return std::string("cannot"); },
                      app::ScriptRunner::Problem::Fatal);
    ASSERT_EQ(runner->Load("{\"soft\": 1}\n{\"wait\": 1}\n{\"hard\": 1}\n"), "");
    Engine::AddSystem(runner);
    StepFrames(1);
    EXPECT_EQ(runner->runtimeErrors().size(), 1u);
    EXPECT_FALSE(runner->fatalError());
    EXPECT_FALSE(SceneManager::quitRequested());
    StepFrames(2);
    ASSERT_TRUE(runner->fatalError());
    EXPECT_EQ(*runner->fatalError(), "script line 3: cannot");
    EXPECT_TRUE(SceneManager::quitRequested());
    // The quit request is held by SceneManager, not by the runner, so it is cleared here to keep
    // it from reaching a later test.
    SceneManager::ClearQuit();
}
