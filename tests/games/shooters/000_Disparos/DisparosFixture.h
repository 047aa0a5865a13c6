#pragma once
// The elimination shooter for tests: Device for n players, its ships and bullets, and a pilot that
// turns a ship to face a point and fires.
#include <gtest/gtest.h>

#include <vector>

#include "games/shooters/000_Disparos/Bala.h"
#include "games/shooters/000_Disparos/BuildG000Scene.h"
#include "games/shooters/000_Disparos/G000_Disparos.h"
#include "games/shooters/000_Disparos/Jugador.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N000_Disparos {

class DisparosFixture : public testing_support::EscenaJuegoFixture<G000_Disparos> {
protected:
    DisparosFixture() : EscenaJuegoFixture("G000_Disparos", BuildG000Scene) {}
    G000_Disparos& Juego() override { return *G000_Disparos::instance; }

    Jugador& Nave(int n) { return *Juego().jugadores[size_t(n)]; }
    static std::vector<Bala*> Balas() { return engine::Engine::FindObjectsOfType<Bala>(); }
    // Turns a ship (still, not firing) so its muzzle points at a point.
    void Apuntar(int n, engine::Vector2 hacia) {
        engine::Transform& t = Nave(n).transform();
        const engine::Vector2 d = hacia - t.position2D();
        t.SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(d.y, d.x)));
    }
    // The pilot's drive: lets seat n spin until it faces the point, then holds (firing once on the way)
    // until it is there; true when it got there within the time.
    bool Ir(int n, engine::Vector2 punto, float segundos) {
        const bool encarado = CorrerHasta(
            [&] { return engine::Vec2::Angle(Nave(n).Frente(), punto - Nave(n).transform().position2D()) < 2.f; },
            segundos);
        if (!encarado) return false;
        Pulsar(n);
        const bool llegado = CorrerHasta(
            [&] { return engine::Vec2::Distance(Nave(n).transform().position2D(), punto) < 0.1f; }, segundos);
        Soltar(n);
        StepFrames(1);
        return llegado;
    }
    // The pilot: lets seat n spin until it faces the ship of seat objetivo (within 3 degrees), then taps
    // once; true when the target is out within the time.
    bool Cazar(int n, int objetivo, float segundos) {
        return CorrerHasta(
            [&] {
                if (Nave(objetivo).muerto) return true;
                const engine::Vector2 d = Nave(objetivo).transform().position2D() - Nave(n).transform().position2D();
                if (engine::Vec2::Angle(Nave(n).Frente(), d) < 3.f && Balas().empty()) {
                    Pulsar(n);
                    StepFrames(1);
                    Soltar(n);
                }
                return false;
            },
            segundos);
    }
};

}  // namespace N000_Disparos
