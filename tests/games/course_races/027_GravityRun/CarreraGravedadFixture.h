#pragma once
// The gravity race for tests: the global state from the first scene, the race's own scene, a menu
// that records the end entries, and helpers to reach the runners, the buttons and the clock.
#include <gtest/gtest.h>

#include <functional>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "framework/catalog/MenuFinJuego.h"
#include "games/course_races/027_GravityRun/BuildG027Scene.h"
#include "games/course_races/027_GravityRun/G027_GravityRun.h"
#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N027_GravityRun {

class CarreraGravedadFixture : public testing_support::EscenaJuegoFixture<G027_GravityRun> {
protected:
    CarreraGravedadFixture() : EscenaJuegoFixture("G027_GravityRun", BuildG027Scene) {}

    static constexpr float kCuentaAtras = 3.f;

    G027_GravityRun& Device(int humanos, int bots) {
        ArrancarDevice(humanos).numeroBots = bots;
        return Abrir();
    }
    G027_GravityRun& Juego() override { return *G027_GravityRun::instance; }
    PlayerGravity& Jugador(int n) { return *Juego().Corredor(n); }

    // Runs until the countdown is over and the runners have settled on their floors.
    void PasarCuentaAtras() {
        StepSeconds(kCuentaAtras + 0.1f);
        ASSERT_TRUE(Juego().jugando);
    }
    // Turned over: floor above.
    static bool Invertido(const PlayerGravity& jugador) { return jugador.SignoOrientacion() < 0; }
};

}  // namespace N027_GravityRun
