#pragma once
// The platform climber for tests: the global state from the first scene, the game's own scene, a menu
// that records the end entries, seat presses, and helpers to place players and platforms.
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
#include "tests/framework/support/GlobalesFixture.h"

namespace N044_SaltarPlataformas {

class SaltarFixture : public testing_support::GlobalesFixture {
protected:
    void SetUp() override {
        GlobalesFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::Register("G044_SaltarPlataformas", BuildG044Scene);
        MenuFinJuego::Establecer(&menu);
    }
    void TearDown() override {
        MenuFinJuego::Establecer(nullptr);
        GlobalesFixture::TearDown();
    }

    G044_SaltarPlataformas& Single(int nivel) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::single;
        globales.numeroJugadores = 1;
        globales.nivelSingle = nivel;
        return Abrir();
    }
    G044_SaltarPlataformas& Device(int jugadores, int nivel = 1) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::device;
        globales.numeroJugadores = jugadores;
        globales.nivelDevice = nivel;
        return Abrir();
    }
    G044_SaltarPlataformas& Abrir() {
        Cargar("G044_SaltarPlataformas");
        return Juego();
    }
    G044_SaltarPlataformas& Juego() { return *G044_SaltarPlataformas::instance; }
    PlayerSaltar& Jugador(int n) { return *Juego().Jugador(n); }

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
    bool CorrerHasta(const std::function<bool()>& condicion, float segundos) {
        for (int i = 0; i < int(segundos * 60.f); ++i) {
            if (condicion()) return true;
            StepFrames(1);
        }
        return condicion();
    }
    void Pulsar(int n) { EXPECT_EQ(EntradaAsientos::Pulsar(n), ""); }
    void Soltar(int n) { EXPECT_EQ(EntradaAsientos::Soltar(n), ""); }
    // Drops a player out of the bottom (right) of the view.
    void Caer(int n) { Poner(n, {Juego().bordeDerecho + 0.8f, 0}); }

    MenuFinJuegoRegistro menu;
};

}  // namespace N044_SaltarPlataformas
