#pragma once
// The dogfight for tests: its ships, bullets, power-ups and explosions, ways to hold the ships still,
// place them and fire a bullet by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/BarraVida.h"
#include "games/common/PoolDinamico.h"
#include "games/shooters/043_DueloNaves/Bala.h"
#include "games/shooters/043_DueloNaves/BuildG043Scene.h"
#include "games/shooters/043_DueloNaves/G043_DueloNaves.h"
#include "games/shooters/043_DueloNaves/Mejoras.h"
#include "games/shooters/043_DueloNaves/PlayerNaveDuelo.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N043_DueloNaves {

class DueloNavesFixture : public testing_support::EscenaJuegoFixture<G043_DueloNaves> {
protected:
    DueloNavesFixture() : EscenaJuegoFixture("G043_DueloNaves", BuildG043Scene) {}
    G043_DueloNaves& Juego() override { return *G043_DueloNaves::instance; }

    G043_DueloNaves& ConBots(int humanos, int bots) {
        ArrancarDevice(humanos).numeroBots = bots;
        return Abrir();
    }
    PlayerNaveDuelo& Nave(int n) { return *Juego().Nave(n); }
    // Every ship stands where it is and holds its fire; power-ups are kept away.
    void Congelar() {
        for (int n = 0; n < Juego().Total(); ++n) {
            Nave(n).velocidad = 0;
            Nave(n).temporizadorBala = 1e9f;
        }
        Juego().temporizadorMejoras = 1e9f;
        for (Mejoras* m : Mejoras_()) engine::Destroy(&m->gameObject());
    }
    // Puts a ship at a point, facing right or left.
    void Poner(int n, engine::Vector2 p, bool derecha) {
        PlayerNaveDuelo& nave = Nave(n);
        if (nave.facingRight != derecha) nave.Flip();
        nave.transform().SetPosition({p.x, p.y, 0});
        engine::Physics2D::SyncTransforms();
    }
    // A bullet of a ship fired by hand from a point along +x (1) or -x (-1).
    Bala& Tiro(int dueno, engine::Vector2 desde, int sentido) {
        engine::GameObject* go = Juego().poolBalas->ObtenerElemento();
        Bala* bala = go->GetComponent<Bala>();
        bala->player = &Nave(dueno);
        bala->InicializarBala({desde.x, desde.y, 0}, sentido, 0);
        engine::Physics2D::SyncTransforms();
        return *bala;
    }
    std::vector<Bala*> Balas() { return engine::Engine::FindObjectsOfType<Bala>(); }
    static std::vector<Mejoras*> Mejoras_() { return engine::Engine::FindObjectsOfType<Mejoras>(); }
    int Explosiones() { return Juego().explosionesGO->transform().childCount(); }
    float Vida(int n) { return Nave(n).Vida(); }
    // Takes the ship's life hit by hit.
    void Destruir(int n) {
        for (int k = 0; k < 10; ++k) Nave(n).RecibirDisparo();
    }
};

}  // namespace N043_DueloNaves
