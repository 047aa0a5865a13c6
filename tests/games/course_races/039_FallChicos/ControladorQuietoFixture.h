#pragma once
// A race controller that runs but never starts: no field, no course, a view fixed by hand. Runners
// and sections put in its scene behave as in a race, one at a time.
#include <gtest/gtest.h>

#include <string>

#include "framework/catalog/MenuFinJuego.h"
#include "games/course_races/039_FallChicos/BuildG039Scene.h"
#include "games/course_races/039_FallChicos/G039_FallChicos.h"
#include "games/course_races/039_FallChicos/PiezasTramo.h"
#include "games/course_races/039_FallChicos/PlayerFallChicos.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace N039_FallChicos {

class ControladorQuietoFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Physics2D::Install();
        MenuFinJuego::Establecer(&menu);
        engine::GameObject* go = Make("G039_FallChicos");
        engine::Engine::BeginBuild();
        juego = go->AddComponent<G039_FallChicos>();
        // Awake runs, Start never does: nothing is laid out or spawned.
        juego->SetEnabled(false);
        engine::Engine::EndBuild();
        juego->jugando = true;
        juego->bordeIzquierdoCamara = -10;
        juego->bordeDerechoCamara = 10;
        plantilla = PlantillaJugador(*engine::SceneManager::GetActiveScene());
    }
    void TearDown() override {
        MenuFinJuego::Establecer(nullptr);
        EngineFixture::TearDown();
    }

    // A floor piece of the race at a place, named with its carry velocity.
    engine::GameObject& Suelo(engine::Vector2 centro, engine::Vector2 tamano, const std::string& nombre = "0,0_suelo") {
        engine::GameObject* padre = Make("Suelos");
        return PiezasTramo::Suelo(*padre, centro, tamano, engine::Color::white(), 0, nombre);
    }
    // A runner of the race (bot or human) standing at a point, registered with the controller.
    PlayerFallChicos& Corredor(int numero, bool bot, engine::Vector2 donde) {
        engine::GameObject* go = engine::Instantiate(*plantilla);
        auto* jugador = go->GetComponent<PlayerFallChicos>();
        jugador->numPlayer = numero;
        jugador->bot = bot;
        juego->arrayJugadores[size_t(numero)] = jugador;
        Colocar(*jugador, donde);
        // Two frames: its start, then at least one physics step.
        StepFrames(2);
        return *jugador;
    }
    static void Colocar(PlayerFallChicos& jugador, engine::Vector2 donde) {
        jugador.transform().SetPosition({donde.x, donde.y, 0});
        if (jugador.rb) {
            jugador.rb->SetPosition(donde);
            jugador.rb->SetVelocity({0, 0});
        }
    }

    G039_FallChicos* juego = nullptr;
    engine::TemplateRef plantilla;
    MenuFinJuegoRegistro menu;
};

}  // namespace N039_FallChicos
