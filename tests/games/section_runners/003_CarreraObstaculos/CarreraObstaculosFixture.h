#pragma once
// The joystick obstacle race for tests: the game-scene fixture with the time option, the players'
// sticks, a way to put a player somewhere at rest and a track cleared of obstacles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/section_runners/003_CarreraObstaculos/BuildG003Scene.h"
#include "games/section_runners/003_CarreraObstaculos/G003_CarreraObstaculos.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N003_CarreraObstaculos {

class CarreraObstaculosFixture : public testing_support::EscenaJuegoFixture<G003_CarreraObstaculos> {
protected:
    CarreraObstaculosFixture() : EscenaJuegoFixture("G003_CarreraObstaculos", BuildG003Scene) {}

    // A Device race of n players with the time chosen on the options screen.
    G003_CarreraObstaculos& Carrera(int jugadores, int segundos) {
        ArrancarDevice(jugadores).G003_TiempoJuego = segundos;
        return Abrir();
    }
    G003_CarreraObstaculos& Juego() override { return *G003_CarreraObstaculos::instance; }
    engine::GameObject& Jugador(int k) { return *Juego().Jugador(k); }
    engine::Rigidbody2D& Cuerpo(int k) { return *Juego().JugadorComo<engine::Rigidbody2D>(k); }
    engine::Vector3 Posicion(int k) { return Jugador(k).transform().position(); }
    float Angulo(int k) { return Jugador(k).transform().eulerAngles().z; }
    engine::Camera& Camara() { return *engine::Camera::main(); }
    bool JoystickVisible(int k) {
        const engine::Joystick* palanca = Juego().controlJoystick->JoystickDeJugador(k);
        return palanca && palanca->gameObject().activeInHierarchy();
    }

    // The finger a little inside the stick's rim: the race reads only the way it points, and a finger
    // put down right on the rim of a stick turned a quarter can miss it.
    void Empujar(int k, engine::Vector2 direccion) { EXPECT_EQ(EntradaAsientos::Empujar(k, direccion * 0.9f), ""); }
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
};

}  // namespace N003_CarreraObstaculos
