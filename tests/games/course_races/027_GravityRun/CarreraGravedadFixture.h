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
#include "tests/framework/support/GlobalesFixture.h"

namespace N027_GravityRun {

class CarreraGravedadFixture : public testing_support::GlobalesFixture {
protected:
    static constexpr float kCuentaAtras = 3.f;

    void SetUp() override {
        GlobalesFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::Register("G027_GravityRun", BuildG027Scene);
        MenuFinJuego::Establecer(&menu);
    }
    void TearDown() override {
        MenuFinJuego::Establecer(nullptr);
        GlobalesFixture::TearDown();
    }

    G027_GravityRun& Single(int nivel) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::single;
        globales.numeroJugadores = 1;
        globales.nivelSingle = nivel;
        return Abrir();
    }
    G027_GravityRun& Device(int humanos, int bots) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::device;
        globales.numeroJugadores = humanos;
        globales.numeroBots = bots;
        return Abrir();
    }
    G027_GravityRun& Abrir() {
        Cargar("G027_GravityRun");
        return Juego();
    }
    G027_GravityRun& Juego() { return *G027_GravityRun::instance; }
    PlayerGravity& Jugador(int n) { return *Juego().Jugador(n); }

    // Runs until the countdown is over and the runners have settled on their floors.
    void PasarCuentaAtras() {
        StepSeconds(kCuentaAtras + 0.1f);
        ASSERT_TRUE(Juego().jugando);
    }
    // Runs frames until the condition holds or the time is up; true when it held.
    bool CorrerHasta(const std::function<bool()>& condicion, float segundos) {
        const int frames = int(segundos * 60.f);
        for (int i = 0; i < frames; ++i) {
            if (condicion()) return true;
            StepFrames(1);
        }
        return condicion();
    }
    void Pulsar(int n) { EXPECT_EQ(EntradaAsientos::Pulsar(n), ""); }
    void Soltar(int n) { EXPECT_EQ(EntradaAsientos::Soltar(n), ""); }
    // Turned over: floor above.
    static bool Invertido(const PlayerGravity& jugador) { return jugador.SignoOrientacion() < 0; }

    MenuFinJuegoRegistro menu;
};

}  // namespace N027_GravityRun
