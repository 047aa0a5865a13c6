#pragma once
// The race scene for tests: the global state from the first scene, the race's own scene, a menu that
// records the end entries, and helpers to drive runners and read the race.
#include <gtest/gtest.h>

#include <functional>

#include "framework/state/VariablesGlobales.h"
#include "framework/catalog/MenuFinJuego.h"
#include "games/course_races/039_FallChicos/BuildG039Scene.h"
#include "games/course_races/039_FallChicos/G039_FallChicos.h"
#include "games/course_races/039_FallChicos/PlayerFallChicos.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "shell/ObjetoGlobal.h"
#include "tests/framework/support/GlobalesFixture.h"

namespace N039_FallChicos {

class CarreraFixture : public testing_support::GlobalesFixture {
protected:
    void SetUp() override {
        GlobalesFixture::SetUp();
        // The run's first scene makes the global object as the program does: the shell's one path.
        engine::SceneManager::Register("Inicio", [](engine::Scene&) { shell::ObjetoGlobal::Asegurar(); });
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::Register("G039_FallChicos", BuildG039Scene);
        MenuFinJuego::Establecer(&menu);
    }
    void TearDown() override {
        MenuFinJuego::Establecer(nullptr);
        GlobalesFixture::TearDown();
    }

    // Opens the race in Single at a level.
    G039_FallChicos& Single(int nivel) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::single;
        globales.numeroJugadores = 1;
        globales.nivelSingle = nivel;
        return AbrirCarrera();
    }
    // Opens the race in Device for n humans at a level of the chain.
    G039_FallChicos& Device(int humanos, int nivel = 1) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::device;
        globales.numeroJugadores = humanos;
        globales.nivelDevice = nivel;
        return AbrirCarrera();
    }
    G039_FallChicos& AbrirCarrera() {
        Cargar("G039_FallChicos");
        return *G039_FallChicos::instance;
    }
    G039_FallChicos& Juego() { return *G039_FallChicos::instance; }
    PlayerFallChicos& Jugador(int k) { return *Juego().Jugador(k); }

    // Humans steered by the waypoints, as bots are, while still counted as humans.
    void PilotoAutomatico(int humanos) {
        for (int k = 0; k < humanos; ++k) Jugador(k).bot = true;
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
    // A runner counted across the goal line (its state as the runner itself would set it).
    void Llega(int k) {
        Jugador(k).estadoPlayer = EstadosPlayer::meta;
        Juego().LlegadaMeta(k);
    }
    int PrimerBot() const { return G039_FallChicos::instance->jugadoresDevice; }

    MenuFinJuegoRegistro menu;
};

}  // namespace N039_FallChicos
