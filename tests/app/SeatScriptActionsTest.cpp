// Seat steps of a script: a player number is read whole, so one past the int range never wraps onto a
// seat (4294967296 is not seat 0); every such step is refused while the run goes on. A step on the very
// first frame waits for the game to lay its players out on the seats, so it moves the seat of the player
// it names, and letting go lifts the finger it put down.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/ScriptRunner.h"
#include "app/SeatScriptActions.h"
#include "framework/controls/AsientosPantalla.h"
#include "framework/controls/ControlJoystick.h"
#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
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

using namespace engine;

namespace {
// A race for three that lays its players out on the sticks when it starts, as the games do.
class CarreraDeTres : public Component {
public:
    Ref<ControlJoystick> control;
    void Start() override {
        const std::array<Color, 6> colores{};
        control->ConfigurarControlJoystick(3, colores);
    }
};

class SeatStepsOnARaceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1280, 720);
        UiSystem::Install();
        SceneManager::Register("Carrera", [](Scene&) {
            Canvas* lienzo = Canvas::Create("Asientos");
            auto* carrera = GameObject::Create("Carrera")->AddComponent<CarreraDeTres>();
            carrera->control = AsientosPantalla::CrearJoysticks(lienzo->transform());
        });
        SceneManager::LoadSceneNow("Carrera");
        runner = std::make_shared<app::ScriptRunner>();
        app::AddSeatActions(*runner);
    }
    void TearDown() override {
        Engine::RemoveSystem(runner.get());
        Input::Reset();
        EngineFixture::TearDown();
    }
    ControlJoystick& Control() { return *Engine::FindObjectOfType<ControlJoystick>(); }
    std::shared_ptr<app::ScriptRunner> runner;
};
}  // namespace

TEST_F(SeatStepsOnARaceTest, AStickStepOnTheFirstFrameMovesThatPlayersStickAndItsReleaseLetsGo) {
    ASSERT_EQ(runner->Load("{\"stick\": 2, \"dir\": [1, 0]}\n{\"wait\": 6}\n{\"stick\": 2, \"dir\": [0, 0]}\n"), "");
    Engine::AddSystem(runner);
    StepFrames(4);
    // Player 2 sits where the layout for three put him, and only his stick moves.
    EXPECT_GT(Control().Direction(2).x, 0.5f);
    for (int jugador : {0, 1}) EXPECT_EQ(Control().Direction(jugador), Vector2(0, 0)) << jugador;
    for (int asiento = 0; asiento < 6; ++asiento) {
        if (asiento != 0 && Control().JoystickDeAsiento(asiento) != Control().JoystickDeJugador(2)) {
            EXPECT_FALSE(Control().JoystickDeAsiento(asiento)->isHeld()) << asiento;
        }
    }
    StepFrames(8);
    EXPECT_EQ(Control().Direction(2), Vector2(0, 0));
    EXPECT_FALSE(Input::IsFingerDown(EntradaAsientos::DedoDe(2)));
    EXPECT_TRUE(runner->runtimeErrors().empty());
}

TEST_F(SeatStepsOnARaceTest, LettingGoLiftsTheFingerAPushPutDownWhateverItHolds) {
    Engine::AddSystem(runner);
    StepFrames(2);
    const int dedo = EntradaAsientos::DedoDe(1);
    EXPECT_EQ(EntradaAsientos::Empujar(1, {0, 1}), "");
    StepFrames(2);
    ASSERT_TRUE(Input::IsFingerDown(dedo));
    // The stick lets go of the finger (hidden and shown again): the finger is still down on the screen.
    Control().DesactivarJoystick(1);
    Control().ActivarJoystick(1);
    StepFrames(1);
    EXPECT_EQ(EntradaAsientos::Empujar(1, {0, 0}), "");
    StepFrames(2);
    EXPECT_FALSE(Input::IsFingerDown(dedo));
}
