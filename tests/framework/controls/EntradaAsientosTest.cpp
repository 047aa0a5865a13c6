// Seat input as scripts and tests give it: a press counts on the player's board, a push steers the
// player's stick, and a seat that is not there is reported instead of pressed.
#include <gtest/gtest.h>

#include "framework/controls/ControlJoystick.h"
#include "framework/controls/EntradaAsientos.h"
#include "framework/playground/PruebaMarco.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/WorldFixture.h"

using namespace engine;

namespace {
class EntradaAsientosTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetSize(1280, 720);
        UiSystem::Install();
        GameObject::Create("VariablesGlobales")->AddComponent<VariablesGlobales>();
        VariablesGlobales::instance->numeroJugadores = 3;
        SceneManager::Register("PruebaMarco", BuildPruebaMarcoScene);
        SceneManager::Register("PruebaMarcoJoystick", BuildPruebaMarcoJoystickScene);
    }
    void Open(const char* scene) {
        SceneManager::LoadSceneNow(scene);
        StepFrames(2);
    }
};
}  // namespace

TEST_F(EntradaAsientosTest, PressesCountOnTheRightBoard) {
    Open("PruebaMarco");
    PressSeat(2);
    StepFrames(2);
    ReleaseSeat(2);
    StepFrames(2);
    PressSeat(2);
    PressSeat(0);
    StepFrames(2);
    auto* prueba = Engine::FindObjectOfType<PruebaMarco>();
    EXPECT_EQ(prueba->Pulsaciones(2), 2);
    EXPECT_EQ(prueba->Pulsaciones(0), 1);
    EXPECT_EQ(prueba->Pulsaciones(1), 0);
}

TEST_F(EntradaAsientosTest, APushSteersTheStickAndZeroLetsGo) {
    Open("PruebaMarcoJoystick");
    PushStick(1, {0, 1});
    StepFrames(2);
    auto* control = Engine::FindObjectOfType<ControlJoystick>();
    EXPECT_GT(control->Direction(1).y, 0.9f);
    EXPECT_EQ(control->Direction(0), Vector2(0, 0));
    PushStick(1, {0, 0});
    StepFrames(2);
    EXPECT_EQ(control->Direction(1), Vector2(0, 0));
}

TEST_F(EntradaAsientosTest, MissingSeatsAreReported) {
    Open("PruebaMarco");
    EXPECT_NE(EntradaAsientos::Pulsar(16), "");
    EXPECT_NE(EntradaAsientos::Pulsar(-1), "");
    EXPECT_NE(EntradaAsientos::Empujar(0, {1, 0}), "");  // buttons here, no sticks
    Open("PruebaMarcoJoystick");
    EXPECT_NE(EntradaAsientos::Pulsar(0), "");
}

// A full-length push lands on the stick's rim; every seat, turned ones included, must still take it.
TEST_F(EntradaAsientosTest, AFullPushSteersEverySeatOfSix) {
    VariablesGlobales::instance->numeroJugadores = 6;
    Open("PruebaMarcoJoystick");
    for (int jugador = 0; jugador < 6; ++jugador) PushStick(jugador, {1, 0});
    StepFrames(3);
    auto* control = Engine::FindObjectOfType<ControlJoystick>();
    for (int jugador = 0; jugador < 6; ++jugador)
        EXPECT_GT(Vec2::Magnitude(control->Direction(jugador)), 0.9f) << "player " << jugador;
}
