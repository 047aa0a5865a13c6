#pragma once
// The bouncing-ball race for tests: the global state from the first scene, the race's own scene, a menu
// that records the end entries, seat presses, and a careful player at every seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "framework/catalog/MenuFinJuego.h"
#include "games/section_runners/041_BolaSaltarina/BuildG041Scene.h"
#include "games/section_runners/041_BolaSaltarina/G041_BolaSaltarina.h"
#include "games/section_runners/041_BolaSaltarina/PlayerBola.h"
#include "games/section_runners/041_BolaSaltarina/TramosG041.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/section_runners/041_BolaSaltarina/PilotoBola.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N041_BolaSaltarina {

class BolaFixture : public testing_support::EscenaJuegoFixture<G041_BolaSaltarina> {
protected:
    BolaFixture() : EscenaJuegoFixture("G041_BolaSaltarina", BuildG041Scene) {}

    G041_BolaSaltarina& Juego() override { return *G041_BolaSaltarina::instance; }
    PlayerBola& Bola(int k) { return *Juego().JugadorComo<PlayerBola>(k); }

    // A Device race of the first level whose row is replaced, before the first section is laid, by
    // `fila`.
    G041_BolaSaltarina& DeviceConFila(int jugadores, const std::vector<int>& fila) {
        ArrancarDevice(jugadores).nivelDevice = 1;
        engine::SceneManager::LoadSceneNow("G041_BolaSaltarina");
        Juego().dicNiveles[1] = fila;
        StepFrames(1);
        return Juego();
    }
    // A tap: down for a frame, then up.
    void Tocar(int k) {
        Pulsar(k);
        StepFrames(1);
        Soltar(k);
        StepFrames(1);
    }
    // Puts a ball at a point at rest, body and transform alike.
    void Poner(int k, engine::Vector2 donde) {
        PlayerBola& bola = Bola(k);
        bola.rb->SetPosition(donde);
        bola.rb->SetVelocity({0, 0});
        bola.transform().SetPosition({donde.x, donde.y, 0});
    }

    // One frame of careful play for every ball still running (PilotoBola); a tap is one frame down,
    // one frame up.
    void Pilotar() {
        pulsados.resize(size_t(Juego().Total()), false);
        const PilotoBola::Pista suelo = PilotoBola::Leer(1), techo = PilotoBola::Leer(-1);
        for (int k = 0; k < Juego().Total(); ++k) {
            PlayerBola* bola = Juego().JugadorComo<PlayerBola>(k);
            if (!bola || !bola->gameObject().activeSelf()) continue;
            if (pulsados[size_t(k)]) {
                Soltar(k);
                pulsados[size_t(k)] = false;
            } else if (PilotoBola::Saltar(*bola, bola->signo > 0 ? suelo : techo)) {
                Pulsar(k);
                pulsados[size_t(k)] = true;
            }
        }
    }
    std::vector<bool> pulsados;
};

}  // namespace N041_BolaSaltarina
