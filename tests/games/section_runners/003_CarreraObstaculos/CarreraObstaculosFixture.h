#pragma once
// The joystick obstacle race for tests: the global state from the first scene, the race's own scene
// at 1280x720, a menu that records the end entries, the players' sticks and a way to put a player
// somewhere at rest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/catalog/MenuFinJuego.h"
#include "framework/controls/ControlJoystick.h"
#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/section_runners/003_CarreraObstaculos/BuildG003Scene.h"
#include "games/section_runners/003_CarreraObstaculos/G003_CarreraObstaculos.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "tests/framework/support/GlobalesFixture.h"

namespace N003_CarreraObstaculos {

class CarreraObstaculosFixture : public testing_support::GlobalesFixture {
protected:
    void SetUp() override {
        GlobalesFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::Register("G003_CarreraObstaculos", BuildG003Scene);
        MenuFinJuego::Establecer(&menu);
    }
    void TearDown() override {
        MenuFinJuego::Establecer(nullptr);
        GlobalesFixture::TearDown();
    }

    // A Device race of n players with the given time option, opened as the options screen would.
    G003_CarreraObstaculos& Device(int jugadores, int segundos = 60) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::device;
        globales.numeroJugadores = jugadores;
        globales.G003_TiempoJuego = segundos;
        Cargar("G003_CarreraObstaculos");
        return Juego();
    }
    G003_CarreraObstaculos& Juego() { return *G003_CarreraObstaculos::instance; }
    engine::GameObject& Jugador(int k) { return *Juego().arrayJugadores[size_t(k)]; }
    engine::Rigidbody2D& Cuerpo(int k) { return *Juego().arrayRB[size_t(k)]; }
    engine::Vector3 Posicion(int k) { return Jugador(k).transform().position(); }
    float Angulo(int k) { return Jugador(k).transform().eulerAngles().z; }
    engine::Camera& Camara() { return *engine::Camera::main(); }
    const Posiciones& Tabla() { return VariablesGlobales::instance->posicionesFinales[G003_CarreraObstaculos::kJuegoID]; }
    std::vector<int> Orden() {
        std::vector<int> orden;
        for (const ElementoPosicion& e : Tabla().listaPosiciones) orden.push_back(e.jugador);
        return orden;
    }
    bool JoystickVisible(int k) {
        const engine::Joystick* palanca = Juego().controlJoystick->JoystickDeJugador(k);
        return palanca && palanca->gameObject().activeInHierarchy();
    }

    void Empujar(int k, engine::Vector2 direccion) { EXPECT_EQ(EntradaAsientos::Empujar(k, direccion), ""); }
    // Puts a player at a point at rest, body and transform alike.
    void Poner(int k, engine::Vector2 donde) {
        Cuerpo(k).SetPosition(donde);
        Cuerpo(k).SetVelocity({0, 0});
        Jugador(k).transform().SetPosition({donde.x, donde.y, 0});
    }
    // No more obstacles ahead, and none left on the track.
    void VaciarPista() {
        Juego().posXUltimoObstaculo = 1e6f;
        for (engine::Transform* t : Juego().obstaculosGO->transform().children()) engine::Destroy(&t->gameObject());
        StepFrames(1);
    }
    bool CorrerHasta(const std::function<bool()>& condicion, float segundos) {
        for (int i = 0; i < int(segundos * 60.f); ++i) {
            if (condicion()) return true;
            StepFrames(1);
        }
        return condicion();
    }

    MenuFinJuegoRegistro menu;
};

}  // namespace N003_CarreraObstaculos
