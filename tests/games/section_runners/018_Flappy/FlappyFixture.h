#pragma once
// The pipe game for tests on the shared game-scene fixture: Device with bots, and helpers to reach the
// players and pipes.
#include <gtest/gtest.h>

#include <functional>

#include "framework/catalog/MenuFinJuego.h"
#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/section_runners/018_Flappy/BuildG018Scene.h"
#include "games/section_runners/018_Flappy/G018_Flappy.h"
#include "games/section_runners/018_Flappy/JugadorFlappy.h"
#include "games/section_runners/018_Flappy/Tuberia.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N018_Flappy {

class FlappyFixture : public testing_support::EscenaJuegoFixture<G018_Flappy> {
protected:
    FlappyFixture() : EscenaJuegoFixture("G018_Flappy", BuildG018Scene) {}

    G018_Flappy& Juego() override { return *G018_Flappy::instance; }
    // Device with these humans and bots beside them (six at most).
    G018_Flappy& ConBots(int humanos, int bots) {
        ArrancarDevice(humanos).numeroBots = bots;
        return Abrir();
    }
    JugadorFlappy& Jugador(int n) { return *Juego().Pajaro(n); }

    // Keeps a player blinking, so nothing kills him, for as long as the test runs.
    void Intocable(int n) { Jugador(n).finParpadeo = 1e9f; }
    // Puts a player at a height at rest, body and transform alike.
    void Poner(int n, float y) {
        JugadorFlappy& jugador = Jugador(n);
        const float x = jugador.transform().position().x;
        jugador.rb->SetPosition({x, y});
        jugador.rb->SetVelocity({0, 0});
    }
    // A pipe pair set with its gap centre at (x, y), still for the test.
    Tuberia& Par(float x, float y) {
        Juego().SpawnTuberia();
        StepFrames(1);
        engine::Transform& ultimo = *Juego().tuberiasGO->transform().GetChild(Juego().tuberiasGO->transform().childCount() - 1);
        ultimo.SetPosition({x, y, 0});
        return *ultimo.gameObject().GetComponent<Tuberia>();
    }
};

}  // namespace N018_Flappy
