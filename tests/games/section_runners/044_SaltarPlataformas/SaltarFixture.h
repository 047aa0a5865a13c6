#pragma once
// The platform climber for tests on the shared game-scene fixture, with helpers to place players and
// platforms.
#include <gtest/gtest.h>

#include <functional>

#include "framework/catalog/MenuFinJuego.h"
#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/section_runners/044_SaltarPlataformas/BuildG044Scene.h"
#include "games/section_runners/044_SaltarPlataformas/G044_SaltarPlataformas.h"
#include "games/section_runners/044_SaltarPlataformas/Plataforma.h"
#include "games/section_runners/044_SaltarPlataformas/PlayerSaltar.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N044_SaltarPlataformas {

class SaltarFixture : public testing_support::EscenaJuegoFixture<G044_SaltarPlataformas> {
protected:
    SaltarFixture() : EscenaJuegoFixture("G044_SaltarPlataformas", BuildG044Scene) {}

    G044_SaltarPlataformas& Juego() override { return *G044_SaltarPlataformas::instance; }
    PlayerSaltar& Jugador(int n) { return *Juego().Saltador(n); }

    // Every platform gone, so a test lays its own.
    void VaciarPlataformas() {
        for (engine::Transform* p : Juego().plataformasGO->transform().children()) engine::Destroy(&p->gameObject());
        Juego().lineaPlataformas = -1e9f;  // no more rows
        StepFrames(1);
    }
    Plataforma& NuevaPlataforma(engine::Vector2 donde, int tipo, float sentido = 1) {
        engine::GameObject* go = engine::Instantiate(*Juego().plantillaPlataforma, &Juego().plataformasGO->transform());
        go->transform().SetPosition({donde.x, donde.y, 0});
        Plataforma& p = *go->GetComponent<Plataforma>();
        p.tipoPlataforma = tipo;
        p.sentido = sentido;
        return p;
    }
    void Poner(int n, engine::Vector2 donde) {
        PlayerSaltar& jugador = Jugador(n);
        jugador.transform().SetParent(&Juego().jugadoresGO->transform());
        jugador.transform().SetPosition({donde.x, donde.y, 0});
        jugador.rb->SetPosition(donde);
        jugador.rb->SetVelocity({0, 0});
    }
    // Drops a player out of the bottom (right) of the view.
    void Caer(int n) { Poner(n, {Juego().Bordes().derecho + 0.8f, 0}); }
};

}  // namespace N044_SaltarPlataformas
