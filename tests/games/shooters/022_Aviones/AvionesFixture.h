#pragma once
// The plane flight for tests: its planes, a way to set one's pose and speed, and physics steps one at a time.
#include <gtest/gtest.h>

#include "games/shooters/022_Aviones/BuildG022Scene.h"
#include "games/shooters/022_Aviones/G022_Aviones.h"
#include "games/shooters/022_Aviones/PlayerAvion.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N022_Aviones {

class AvionesFixture : public testing_support::EscenaJuegoFixture<G022_Aviones> {
protected:
    AvionesFixture() : EscenaJuegoFixture("G022_Aviones", BuildG022Scene) {}
    G022_Aviones& Juego() override { return *G022_Aviones::instance; }

    G022_Aviones& ConBots(int humanos, int bots) {
        ArrancarDevice(humanos).numeroBots = bots;
        return Abrir();
    }
    PlayerAvion& Avion(int n) { return *Juego().Avion(n); }
    engine::Rigidbody2D& Cuerpo(int n) { return *Avion(n).rb; }
    // Puts a plane at a point, its nose at an angle (degrees from +x), moving at a velocity.
    void Poner(int n, engine::Vector2 p, float angulo, engine::Vector2 v) {
        engine::Transform& t = Avion(n).transform();
        t.SetPosition({p.x, p.y, 0});
        t.SetRotation(engine::Quat::Euler(0, 0, angulo));
        engine::Physics2D::SyncTransforms();
        Cuerpo(n).SetVelocity(v);
    }
    // The nose's angle from +x in degrees, within (-180, 180].
    float Angulo(int n) {
        const engine::Vector3 r = Avion(n).transform().right();
        return engine::Mathf::Atan2Deg(r.y, r.x);
    }
    // Frames of exactly one physics step each.
    void Pasos(int pasos) { StepFrames(pasos, engine::Time::fixedDeltaTime()); }
};

}  // namespace N022_Aviones
