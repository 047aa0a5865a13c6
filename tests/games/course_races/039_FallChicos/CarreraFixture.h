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
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N039_FallChicos {

class CarreraFixture : public testing_support::EscenaJuegoFixture<G039_FallChicos> {
protected:
    CarreraFixture() : EscenaJuegoFixture("G039_FallChicos", BuildG039Scene) {}

    void SetUp() override {
        EscenaJuegoFixture::SetUp();
        // The run's first scene makes the global object as the program does: the shell's one path.
        engine::SceneManager::Register("Inicio", [](engine::Scene&) { shell::ObjetoGlobal::Asegurar(); });
    }

    G039_FallChicos& AbrirCarrera() { return Abrir(); }
    G039_FallChicos& Juego() override { return *G039_FallChicos::instance; }
    PlayerFallChicos& Jugador(int k) { return *Juego().Corredor(k); }

    // Humans steered by the waypoints, as bots are, while still counted as humans.
    void PilotoAutomatico(int humanos) {
        for (int k = 0; k < humanos; ++k) Jugador(k).bot = true;
    }
    // A runner counted across the goal line (its state as the runner itself would set it).
    void Llega(int k) {
        Jugador(k).estadoPlayer = EstadosPlayer::meta;
        Juego().LlegadaMeta(k);
    }
    int PrimerBot() const { return G039_FallChicos::instance->plazas().humanos; }
};

}  // namespace N039_FallChicos
