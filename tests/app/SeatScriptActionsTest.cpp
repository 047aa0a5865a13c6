// Seat steps of a script: a player number is read whole, so one past the int range never wraps onto a
// seat (4294967296 is not seat 0); every such step is refused while the run goes on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ScriptRunner.h"
#include "app/SeatScriptActions.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

namespace {
class SeatScriptActionsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::InputSystem::Install();
        Make("VariablesGlobales")->AddComponent<VariablesGlobales>();
        runner = std::make_shared<app::ScriptRunner>();
        app::AddSeatActions(*runner);
    }
    void TearDown() override {
        engine::Engine::RemoveSystem(runner.get());
        EngineFixture::TearDown();
    }
    std::shared_ptr<app::ScriptRunner> runner;
};
}  // namespace

TEST_F(SeatScriptActionsTest, PlayerNumbersOutsideTheSeatsAreRefusedNotWrapped) {
    const char* outside[] = {"4294967296", "4294967297", "-9223372036854775808", "18446744073709551615", "-1", "16"};
    std::string script;
    for (const char* n : outside)
        for (const char* step : {"bot", "press", "release"}) script += "{\"" + std::string(step) + "\": " + n + "}\n";
    for (const char* n : outside) script += "{\"stick\": " + std::string(n) + ", \"dir\": [1, 0]}\n";
    script += "{\"bot\": 2}\n";
    ASSERT_EQ(runner->Load(script), "");
    engine::Engine::AddSystem(runner);
    StepFrames(3);
    ASSERT_TRUE(runner->finished());
    ASSERT_EQ(runner->runtimeErrors().size(), std::size(outside) * 4);
    for (const std::string& error : runner->runtimeErrors())
        EXPECT_NE(error.find("a player number is a whole number from 0 to 15"), std::string::npos) << error;
    for (int seat = 0; seat < VariablesGlobales::kMaxJugadores; ++seat)
        EXPECT_EQ(VariablesGlobales::instance->AsientoAlBot(seat), seat == 2) << seat;
}
