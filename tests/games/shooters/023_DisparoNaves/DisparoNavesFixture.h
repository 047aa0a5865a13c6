#pragma once
// The spinning ship battle for tests: its ships, shots, pick-ups and explosions, and ways to place a
// ship and fire a shot by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/PoolDisparos.h"
#include "games/common/PoolExplosiones.h"
#include "games/shooters/023_DisparoNaves/BuildG023Scene.h"
#include "games/shooters/023_DisparoNaves/Disparo.h"
#include "games/shooters/023_DisparoNaves/G023_DisparoNaves.h"
#include "games/shooters/023_DisparoNaves/ItemDisparo.h"
#include "games/shooters/023_DisparoNaves/PlayerDisparoNaves.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N023_DisparoNaves {

class DisparoNavesFixture : public testing_support::EscenaJuegoFixture<G023_DisparoNaves> {
protected:
    DisparoNavesFixture() : EscenaJuegoFixture("G023_DisparoNaves", BuildG023Scene) {}
    G023_DisparoNaves& Juego() override { return *G023_DisparoNaves::instance; }

    G023_DisparoNaves& ConBots(int humanos, int bots) {
        ArrancarDevice(humanos).numeroBots = bots;
        return Abrir();
    }
    PlayerDisparoNaves& Nave(int n) { return *Juego().Nave(n); }
    ItemDisparo& Item(int k) { return *Juego().listaItems[size_t(k)]->GetComponent<ItemDisparo>(); }
    static std::vector<Disparo*> Disparos() { return engine::Engine::FindObjectsOfType<Disparo>(); }
    static int Explosiones() {
        int n = 0;
        for (const auto& e : Comun::PoolExplosiones::instance->listaElementos) n += e->activeSelf();
        return n;
    }
    // Puts a ship at a point facing an angle (degrees from +x).
    void Poner(int n, engine::Vector2 p, float angulo = 0) {
        engine::Transform& t = Nave(n).transform();
        t.SetPosition({p.x, p.y, 0});
        t.SetRotation(engine::Quat::Euler(0, 0, angulo));
        engine::Physics2D::SyncTransforms();
    }
    // Moves every pick-up far away so no ship meets one by chance.
    void ApartarItems() {
        for (int k = 0; k < 3; ++k) Juego().listaItems[size_t(k)]->transform().SetPosition({100.f + 5.f * float(k), 100, 0});
        engine::Physics2D::SyncTransforms();
    }
    // Takes every ship but these out of the scene and holds those still.
    void ApartarNaves(std::vector<int> quedan) {
        for (int n = 0; n < Juego().Total(); ++n) {
            bool queda = false;
            for (int q : quedan) queda |= q == n;
            if (!queda) Nave(n).gameObject().SetActive(false);
            Nave(n).velocidadGiro = 0;
            Nave(n).velocidad = 0;
        }
    }
    // A shot of a ship fired by hand from a point along a direction.
    Disparo& Tiro(int dueno, engine::Vector2 desde, engine::Vector2 dir) {
        engine::GameObject* go = Comun::PoolDisparos::instance->ObtenerDisparo();
        Disparo* d = go->GetComponent<Disparo>();
        d->InicializarDisparo(dueno, !Juego().EsHumano(dueno), desde, dir);
        return *d;
    }
};

}  // namespace N023_DisparoNaves
