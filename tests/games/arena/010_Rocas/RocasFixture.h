#pragma once
// The rock arena for tests on the shared game-scene fixture: the figures, and a rock dropped at a point.
#include <gtest/gtest.h>

#include "framework/controls/EntradaAsientos.h"
#include "games/arena/010_Rocas/BuildG010Scene.h"
#include "games/arena/010_Rocas/G010_Rocas.h"
#include "games/arena/010_Rocas/Jugador.h"
#include "games/arena/010_Rocas/Roca.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N010_Rocas {

class RocasFixture : public testing_support::EscenaJuegoFixture<G010_Rocas> {
protected:
    RocasFixture() : EscenaJuegoFixture("G010_Rocas", BuildG010Scene) {}
    G010_Rocas& Juego() override { return *G010_Rocas::instance; }

    Jugador& Figura(int n) { return *Juego().JugadorComo<Jugador>(n); }
    // No rock comes for a long while, and those in flight are gone.
    void SinRocas() {
        Juego().proximoObstaculo = 1e9f;
        for (engine::Transform* r : Juego().obstaculosGO->transform().children()) engine::Destroy(&r->gameObject());
        StepFrames(1);
    }
    // The test's pilot on player 0's stick: away from where each rock is and will be in the next
    // three quarters of a second, off the rim and off the sinking centre. Runs until the level ends.
    void Pilotar(float segundos) {
        G010_Rocas& juego = Juego();
        for (int frame = 0; frame < int(segundos * 60) && !juego.terminado(); ++frame) {
            const engine::Vector2 p = Figura(0).rb->position();
            engine::Vector2 huida{0, 0};
            for (engine::Transform* t : juego.obstaculosGO->transform().children()) {
                const auto* roca = t->gameObject().GetComponent<engine::Rigidbody2D>();
                if (!roca) continue;
                for (float dt : {0.f, 0.25f, 0.5f, 0.75f}) {
                    const engine::Vector2 d = p - (roca->position() + roca->velocity() * dt);
                    const float l = engine::Vec2::Magnitude(d);
                    if (l < 2.2f && l > 1e-4f) huida += d / (l * l * l) * (1.f - dt);
                }
            }
            const float radio = engine::Vec2::Magnitude(p);
            if (radio > 2.6f) huida -= p * (radio - 2.6f) * 2.f;
            if (radio < 1.2f && radio > 1e-4f) huida += p / radio * (1.2f - radio);
            const float fuerza = engine::Vec2::Magnitude(huida);
            EXPECT_EQ(EntradaAsientos::Empujar(0, fuerza > 0.05f ? huida / fuerza : engine::Vector2{0, 0}), "");
            StepFrames(1);
        }
    }
    // A rock made at p (its launch happens at its first frame).
    engine::GameObject& RocaEn(engine::Vector2 p) {
        return *engine::Instantiate(*Juego().plantillaObstaculo, {p.x, p.y, 0}, engine::Quat::identity(),
                                    &Juego().obstaculosGO->transform());
    }
};

}  // namespace N010_Rocas
