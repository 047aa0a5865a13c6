#pragma once
// The kill race for tests: its ships, enemies and bullets, ways to hold the field still, place an
// enemy and fire a bullet by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/shooters/014_Naves/Bala.h"
#include "games/shooters/014_Naves/BuildG014Scene.h"
#include "games/shooters/014_Naves/Enemigo.h"
#include "games/shooters/014_Naves/G014_Naves.h"
#include "games/shooters/014_Naves/JugadorNave.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N014_Naves {

class NavesFixture : public testing_support::EscenaJuegoFixture<G014_Naves> {
protected:
    NavesFixture() : EscenaJuegoFixture("G014_Naves", BuildG014Scene) {}
    G014_Naves& Juego() override { return *G014_Naves::instance; }

    G014_Naves& ConBots(int humanos, int bots) {
        ArrancarDevice(humanos).numeroBots = bots;
        return Abrir();
    }
    JugadorNave& Nave(int n) { return *Juego().Nave(n); }
    // No more enemies, no shots, the field cleared.
    void Congelar() {
        Juego().proximoEnemigo = 1e9f;
        for (int n = 0; n < Juego().Total(); ++n) Nave(n).proximaBala = 1e9f;
        for (Enemigo* e : Enemigos()) engine::Destroy(&e->gameObject());
        for (Bala* b : Balas()) engine::Destroy(&b->gameObject());
        StepFrames(1);
    }
    // Moves a ship's body to a point, at rest.
    void Poner(int n, engine::Vector2 p) {
        Nave(n).rb->SetPosition(p);
        Nave(n).rb->SetVelocity({0, 0});
        Nave(n).transform().SetPosition({p.x, p.y, 0});
        engine::Physics2D::SyncTransforms();
    }
    // An enemy that stands at a point and holds its fire.
    Enemigo& EnemigoEn(engine::Vector2 p) {
        engine::GameObject* go = engine::Instantiate(*Juego().prefabEnemigo, &Juego().enemigosGO->transform());
        go->transform().SetPosition({p.x, p.y, 0});
        auto* e = go->GetComponent<Enemigo>();
        e->velocidad = 0;
        e->proximaBala = 1e9f;
        engine::Physics2D::SyncTransforms();
        return *e;
    }
    // A bullet fired by hand: a ship's (with its shooter) or an enemy's (shooter -1).
    Bala& Tiro(int tirador, engine::Vector2 p) {
        engine::GameObject* go = engine::Instantiate(*Juego().prefabBala, {p.x, p.y, 0}, engine::Quat::identity(),
                                                     &Juego().balasGO->transform());
        auto* b = go->GetComponent<Bala>();
        b->deNave = tirador >= 0;
        b->numPlayer = tirador;
        engine::Physics2D::SyncTransforms();
        return *b;
    }
    static std::vector<Enemigo*> Enemigos() { return engine::Engine::FindObjectsOfType<Enemigo>(); }
    static std::vector<Bala*> Balas() { return engine::Engine::FindObjectsOfType<Bala>(); }
};

}  // namespace N014_Naves
