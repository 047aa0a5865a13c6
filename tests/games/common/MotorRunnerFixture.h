/*
 * Sets up a complete runner game whose players stay put, so a test decides each position and can
 * work out camera and section results by hand. The base fixture receives Construir as its scene
 * builder; it creates a MotorPrueba and fills in the fields the engine works with. Tests then push
 * players with Poner and read the outcome through CamaraX and Colocados. These helpers reach the
 * game through MotorRunner::actual, so the scene must be open before they are called.
 */
#pragma once
// A small runner-engine scene for tests: the global state from the first scene, a camera, the seat
// buttons, a first section, twelve section templates told apart by name and width, a goal section,
// and players that stand where a test puts them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/controls/AsientosPantalla.h"
#include "framework/controls/ControlBotones.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/JugadorRunner.h"
#include "framework/catalog/MenuFinJuego.h"
#include "games/common/MotorRunner.h"
#include "games/common/TramosRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace Comun {

// A runner that moves only when a test moves it.
class JugadorQuieto : public JugadorRunner {};

class MotorPrueba : public JuegoRunner<MotorPrueba> {
public:
    // Static, so a test can choose the value before the scene builder creates the game. It
    // outlives the test, which is why SetUp puts it back to false.
    static inline bool girar = false;
    static inline engine::Ref<MotorPrueba> instance;
    const FichaJuego& Ficha() const override {
        static const FichaJuego ficha = FichaCarrera(41);
        return ficha;
    }
    bool GirarNegativos() const override { return girar; }
};

class MotorRunnerFixture : public testing_support::EscenaJuegoFixture<MotorRunner> {
protected:
    MotorRunnerFixture() : EscenaJuegoFixture("PruebaRunner", Construir) {}

    static constexpr float kAnchoInicio = 20;
    // Wider than the templates, which run from 11 to 22, so the goal can be told from them by
    // width.
    static constexpr float kAnchoMeta = 30;
    // Template k is 10 + k wide.
    static float AnchoTramo(int k) { return 10.f + float(k); }

    void SetUp() override {
        EscenaJuegoFixture::SetUp();
        MotorPrueba::girar = false;
    }

    static void Caja(engine::GameObject& raiz, float ancho) {
        engine::GameObject* dibujo = engine::GameObject::Create("Suelo", &raiz.transform());
        // Centring at half the width puts the left edge on the root's origin: 20 wide, the floor
        // covers 0 to 20. At y -4 and 1 high, it lies between -4.5 and -3.5.
        dibujo->transform().SetLocalPosition({ancho / 2, -4, 0});
        dibujo->AddComponent<engine::SpriteRenderer>()->sprite =
            engine::Sprite::Shape(engine::ShapeKind::Rectangle, {ancho, 1});
    }
    static void Construir(engine::Scene& escena) {
        engine::GameObject* camaraGO = engine::GameObject::Create("Main Camera");
        camaraGO->tag = "MainCamera";
        camaraGO->transform().SetPosition({0, 0, -10});
        auto* camara = camaraGO->AddComponent<engine::Camera>();
        camara->orthographicSize = 5;

        engine::GameObject* go = engine::GameObject::Create("Motor");
        auto* motor = go->AddComponent<MotorPrueba>();
        // The fields are filled after AddComponent returns, so code that runs inside that call, as
        // Awake can, must not count on them.
        motor->cameraMain = camara;
        engine::Canvas* lienzo = engine::Canvas::Create("Canvas", 0);
        motor->controlBotones = AsientosPantalla::CrearBotones(lienzo->transform());

        engine::GameObject* tramos = engine::GameObject::Create("Tramos");
        engine::GameObject* inicio = engine::GameObject::Create("Inicio", &tramos->transform());
        // With its left edge at -40 and a width of 20, the first section starts out ending at -20.
        inicio->transform().SetPosition({-40, 0, 0});
        Caja(*inicio, kAnchoInicio);
        inicio->AddComponent<Tramo00>();
        motor->tramosGO = tramos;
        for (int k = 1; k <= 12; ++k) {
            // The builder captures k by value because it can run after the loop has ended.
            // Template k sits at index k - 1 of the list.
            motor->listaTramos.push_back(escena.AddTemplate("Tramo" + std::to_string(k), [k](engine::GameObject& raiz) {
                raiz.transform().SetLocalPosition({-60, 0, 0});
                Caja(raiz, AnchoTramo(k));
                raiz.AddComponent<TramoGenerico>();
            }));
        }
        motor->tramoFinalGO = escena.AddTemplate("Meta", [](engine::GameObject& raiz) {
            // Stored away from the track like the other templates, so a section that was never
            // placed stands out at -60.
            raiz.transform().SetLocalPosition({-60, 0, 0});
            Caja(raiz, kAnchoMeta);
            raiz.AddComponent<TramoFinal>();
        });
        motor->jugadoresGO = engine::GameObject::Create("Jugadores");
        motor->prefabJugador = escena.AddTemplate("Jugador", [](engine::GameObject& raiz) {
            raiz.AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Shape(engine::ShapeKind::Circle);
            raiz.AddComponent<JugadorQuieto>();
        });
    }

    MotorRunner& Juego() override { return *MotorRunner::actual; }
    JugadorRunner& Jugador(int k) { return *Juego().Corredor(k); }
    // Changes x alone and keeps the player's height and depth.
    void Poner(int k, float x) {
        const engine::Vector3 p = Jugador(k).transform().position();
        Jugador(k).transform().SetPosition({x, p.y, p.z});
    }
    float CamaraX() { return Juego().cameraMain->transform().position().x; }
    // The names of the sections after the first, oldest first.
    std::vector<std::string> Colocados() {
        std::vector<std::string> nombres;
        const engine::Transform& tramos = Juego().tramosGO->transform();
        // Child 0 is skipped whatever it is, so if the starting section has been dropped, the
        // oldest one left is missing from the result.
        for (int k = 1; k < tramos.childCount(); ++k) nombres.push_back(tramos.GetChild(k)->gameObject().name);
        return nombres;
    }
};

}  // namespace Comun
