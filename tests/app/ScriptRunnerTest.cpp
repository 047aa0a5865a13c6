// Scripted input: bad lines are refused with their number; good ones reach the input state on time.
#include <gtest/gtest.h>

#include <memory>

#include "app/ScriptRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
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
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\"wait\": 2}\nnot json\n", "2: not a JSON object"},
        {"\n\n{\"down\": [1]}\n", "3: \"down\" needs [x, y]"},
        {"{\"key_down\": \"nokey\"}", "1: \"key_down\""},
        {"{\"jump\": true}", "1: unknown step"},
        {"{\"wait\": -1}", "1: \"wait\""},
    };
    for (const auto& c : cases) {
        const std::string error = runner->Load(c.text);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
    }
    EXPECT_EQ(runner->Load("{\"wait\": 1}\n\n{\"up\": [1, 2]}\n"), "");
}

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
    runner->SetLocator([](GameObject&) { return std::optional<Vector2>(Vector2(30, 40)); });
    ASSERT_EQ(runner->Load("{\"tap\": \"Button\"}\n{\"tap\": \"Missing\"}\n"), "");
    Engine::AddSystem(runner);
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 40));
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    StepFrames(1);
    ASSERT_EQ(runner->runtimeErrors().size(), 1u);
    EXPECT_NE(runner->runtimeErrors()[0].find("Missing"), std::string::npos);
}
