#pragma once
// Pool push-out for tests on the shared game-scene fixture: the rings, a way to set one down, a pilot
// that steers one ring straight out of the pool, and one that keeps every ring bumping in the middle.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/controls/EntradaAsientos.h"
#include "games/arena/002_Flotadores/BuildG002Scene.h"
#include "games/arena/002_Flotadores/G002_Flotadores.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N002_Flotadores {

class FlotadoresFixture : public testing_support::EscenaJuegoFixture<G002_Flotadores> {
protected:
    FlotadoresFixture() : EscenaJuegoFixture("G002_Flotadores", BuildG002Scene) {}
    G002_Flotadores& Juego() override { return *G002_Flotadores::instance; }

    engine::GameObject& Aro(int n) { return *Juego().Jugador(n); }
    engine::Rigidbody2D& Cuerpo(int n) { return *Juego().arrayRB[size_t(n)]; }
    // Sets a ring down, still, at a point.
    void Poner(int n, engine::Vector2 p) {
        Cuerpo(n).SetPosition(p);
        Cuerpo(n).SetVelocity({0, 0});
        Aro(n).transform().SetPosition({p.x, p.y, 0});
        engine::Physics2D::SyncTransforms();
    }
    // Steers ring n straight away from the pool's centre, every other stick let go, until it is out.
    bool Sacar(int n, float segundos = 6) {
        G002_Flotadores& juego = Juego();
        for (int k = 0; k < juego.Total(); ++k) {
            if (k != n && juego.Activo(k)) {
                EXPECT_EQ(EntradaAsientos::Empujar(k, {0, 0}), "");
            }
        }
        const bool fuera = CorrerHasta([&] {
            if (!juego.Activo(n)) return true;
            const engine::Vector2 p = Cuerpo(n).position();
            EXPECT_EQ(EntradaAsientos::Empujar(n, engine::Vec2::Magnitude(p) > 0.01f ? p : engine::Vector2{1, 0}), "");
            return false;
        }, segundos);
        if (fuera) EntradaAsientos::Empujar(n, {0, 0});
        return fuera;
    }
    // Every ring still in steered toward a point a little off the centre, turning round it, so the
    // rings keep bumping each other in the middle of the pool.
    void Pilotar() {
        G002_Flotadores* juego = G002_Flotadores::instance.Get();
        if (!juego) return;
        for (int k = 0; k < juego->Total(); ++k) {
            if (!juego->Activo(k)) continue;
            const engine::Vector2 p = juego->arrayRB[size_t(k)]->position();
            const engine::Vector2 hacia = -p + engine::Vector2{-p.y, p.x} * 0.5f;
            EntradaAsientos::Empujar(k, engine::Vec2::ClampMagnitude(hacia, 1.f));
        }
    }
};

}  // namespace N002_Flotadores
