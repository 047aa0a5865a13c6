#pragma once
// The pipe game for tests: the global state from the first scene, the game's own scene, a menu that
// records the end entries, seat presses, and helpers to reach the players, pipes and clock.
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
#include "tests/framework/support/GlobalesFixture.h"

namespace N018_Flappy {

class FlappyFixture : public testing_support::GlobalesFixture {
protected:
    void SetUp() override {
        GlobalesFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::Register("G018_Flappy", BuildG018Scene);
        MenuFinJuego::Establecer(&menu);
    }
    void TearDown() override {
        MenuFinJuego::Establecer(nullptr);
        GlobalesFixture::TearDown();
    }

    G018_Flappy& Single(int nivel) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::single;
        globales.numeroJugadores = 1;
        globales.nivelSingle = nivel;
        return Abrir();
    }
    G018_Flappy& Device(int humanos, int bots) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::device;
        globales.numeroJugadores = humanos;
        globales.numeroBots = bots;
        return Abrir();
    }
    G018_Flappy& Abrir() {
        Cargar("G018_Flappy");
        return Juego();
    }
    G018_Flappy& Juego() { return *G018_Flappy::instance; }
    JugadorFlappy& Jugador(int n) { return *Juego().Jugador(n); }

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
    bool CorrerHasta(const std::function<bool()>& condicion, float segundos) {
        for (int i = 0; i < int(segundos * 60.f); ++i) {
            if (condicion()) return true;
            StepFrames(1);
        }
        return condicion();
    }
    void Pulsar(int n) { EXPECT_EQ(EntradaAsientos::Pulsar(n), ""); }
    void Soltar(int n) { EXPECT_EQ(EntradaAsientos::Soltar(n), ""); }

    MenuFinJuegoRegistro menu;
};

}  // namespace N018_Flappy
