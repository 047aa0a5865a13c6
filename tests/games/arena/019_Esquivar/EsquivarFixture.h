#pragma once
// Ball dodging for tests on the shared game-scene fixture: the dodgers and the balls in flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "games/arena/019_Esquivar/BuildG019Scene.h"
#include "games/arena/019_Esquivar/Disparo.h"
#include "games/arena/019_Esquivar/G019_Esquivar.h"
#include "games/arena/019_Esquivar/JugadorEsquivar.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N019_Esquivar {

class EsquivarFixture : public testing_support::EscenaJuegoFixture<G019_Esquivar> {
protected:
    EsquivarFixture() : EscenaJuegoFixture("G019_Esquivar", BuildG019Scene) {}
    G019_Esquivar& Juego() override { return *G019_Esquivar::instance; }
    JugadorEsquivar& Dodger(int n) { return *Juego().JugadorComo<JugadorEsquivar>(n); }
    // No ball in flight and none to come.
    void SinBolas() {
        Juego().enEspera.clear();
        for (engine::Transform* t : Juego().disparosGO->transform().children()) engine::Destroy(&t->gameObject());
        StepFrames(1);
    }
    // The test's pilot on player 0's stick: each ball, moving or waiting, blocks its lane; the pilot
    // heads for the nearest lane on each axis that no ball takes. Runs until the level ends.
    void Pilotar(float segundos) {
        G019_Esquivar& juego = Juego();
        const auto libre = [](const std::vector<float>& ocupados, float desde) {
            float mejor = desde, distancia = 1e9f;
            for (int k = 0; k < 6; ++k) {
                const float carril = float(k) - 2.5f;
                if (std::find(ocupados.begin(), ocupados.end(), carril) != ocupados.end()) continue;
                if (std::fabs(carril - desde) < distancia) {
                    distancia = std::fabs(carril - desde);
                    mejor = carril;
                }
            }
            return mejor;
        };
        for (int frame = 0; frame < int(segundos * 60) && !juego.terminado(); ++frame) {
            const engine::Vector2 p = Dodger(0).rb->position();
            std::vector<float> enX, enY;
            for (Disparo* d : Bolas()) (d->horizontal ? enX : enY).push_back(d->horizontal ? d->posicionInicial.x : d->posicionInicial.y);
            const engine::Vector2 hacia = engine::Vector2{libre(enX, p.x), libre(enY, p.y)} - p;
            const float l = engine::Vec2::Magnitude(hacia);
            EXPECT_EQ(EntradaAsientos::Empujar(0, l > 0.05f ? hacia / std::max(l, 0.3f) : engine::Vector2{0, 0}), "");
            StepFrames(1);
        }
    }
    std::vector<Disparo*> Bolas() {
        std::vector<Disparo*> bolas;
        for (engine::Transform* t : Juego().disparosGO->transform().children())
            if (auto* d = t->gameObject().GetComponent<Disparo>()) bolas.push_back(d);
        return bolas;
    }
};

}  // namespace N019_Esquivar
