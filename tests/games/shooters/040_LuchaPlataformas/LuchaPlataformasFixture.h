#pragma once
// The platform shooter for tests: its fighters and bullets, sticks pushed through the seat input, a
// fighter placed by hand, the life bars cut short so a fight can end in a test, physics steps one at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "games/common/BarraVida.h"
#include "games/common/PoolDinamico.h"
#include "games/shooters/040_LuchaPlataformas/BalaJugador.h"
#include "games/shooters/040_LuchaPlataformas/BuildG040Scene.h"
#include "games/shooters/040_LuchaPlataformas/G040_LuchaPlataformas.h"
#include "games/shooters/040_LuchaPlataformas/PlayerLucha.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N040_LuchaPlataformas {

class LuchaPlataformasFixture : public testing_support::EscenaJuegoFixture<G040_LuchaPlataformas> {
protected:
    LuchaPlataformasFixture() : EscenaJuegoFixture("G040_LuchaPlataformas", BuildG040Scene) {}
    G040_LuchaPlataformas& Juego() override { return *G040_LuchaPlataformas::instance; }

    G040_LuchaPlataformas& ConBots(int humanos, int bots) {
        ArrancarDevice(humanos).numeroBots = bots;
        return Abrir();
    }
    PlayerLucha& Luchador(int n) { return *Juego().Luchador(n); }
    engine::Rigidbody2D& Cuerpo(int n) { return *Luchador(n).rb; }
    void Empujar(int n, engine::Vector2 direccion) { EXPECT_EQ(EntradaAsientos::Empujar(n, direccion), ""); }
    void Soltar(int n) { Empujar(n, {0, 0}); }
    // Puts a fighter at a point, at rest.
    void Poner(int n, engine::Vector2 p) {
        Luchador(n).transform().SetPosition({p.x, p.y, 0});
        engine::Physics2D::SyncTransforms();
        Cuerpo(n).SetVelocity({0, 0});
    }
    // Every fighter's life cut to this much (a few hits).
    void VidaCorta(float vida) {
        for (int n = 0; n < Juego().Total(); ++n) Luchador(n).barraVida->vida = vida;
    }
    // Hits a fighter until he is destroyed.
    void Destruir(int n) {
        for (int k = 0; k < 20000 && !Luchador(n).muerto; ++k) Luchador(n).RecibirDisparo();
    }
    // The bullets in flight.
    std::vector<BalaJugador*> Balas() {
        std::vector<BalaJugador*> activas;
        for (engine::Transform* hijo : Juego().poolBalas->transform().children())
            if (hijo->gameObject().activeSelf()) activas.push_back(hijo->gameObject().GetComponent<BalaJugador>());
        return activas;
    }
    // Frames of exactly one physics step each.
    void Pasos(int pasos) { StepFrames(pasos, engine::Time::fixedDeltaTime()); }
};

}  // namespace N040_LuchaPlataformas
