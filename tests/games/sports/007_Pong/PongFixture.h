#pragma once
// The ring pong for tests: its scene, the ball and the paddles, and a pilot that keeps player 0's
// paddle across the ball's way to his goal.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/state/VariablesGlobales.h"
#include "games/sports/007_Pong/Bola.h"
#include "games/sports/007_Pong/BuildG007Scene.h"
#include "games/sports/007_Pong/G007_Pong.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N007_Pong {

class PongFixture : public testing_support::EscenaJuegoFixture<G007_Pong> {
protected:
    PongFixture() : EscenaJuegoFixture("G007_Pong", BuildG007Scene) {}
    G007_Pong& Juego() override { return *G007_Pong::instance; }

    G007_Pong& Partida(int humanos, int segundos = 60) {
        VariablesGlobales& globales = ArrancarDevice(humanos);
        globales.G007_TiempoJuego = segundos;
        return Abrir();
    }
    engine::Rigidbody2D& RbBola() { return *Juego().bolaScript->rb; }
    engine::Vector2 PosBola() { return RbBola().position(); }
    engine::Vector2 PosPala(int n) {
        const engine::Vector3 p = Juego().Jugador(n)->transform().position();
        return {p.x, p.y};
    }

    // One frame of the pilot: the paddle goes along its line to where the ball crosses it.
    void Pilotar() {
        G007_Pong& juego = Juego();
        engine::Transform& pala = juego.Jugador(0)->transform();
        const engine::Vector3 r = pala.right();
        const engine::Vector2 derecha{r.x, r.y};
        const engine::Vector2 reposo = juego.posicionesJugadores[0];
        const engine::Vector2 bola = PosBola();
        const engine::Vector2 v = RbBola().velocity();
        // Where the ball will cross the paddle's line, or its side of the line now.
        const engine::Vector2 normal = engine::Vec2::Normalized(reposo);
        const float hacia = engine::Vec2::Dot(v, normal);
        float objetivo = engine::Vec2::Dot(bola - reposo, derecha);
        if (hacia > 0.01f) {
            const float t = engine::Vec2::Dot(reposo - bola, normal) / hacia;
            objetivo = engine::Vec2::Dot(bola + v * t - reposo, derecha);
        }
        const float donde = engine::Vec2::Dot(PosPala(0) - reposo, derecha);
        const float falta = objetivo - donde;
        const float quiero = falta > 0 ? 1.f : -1.f;
        const float sentido = juego.sentidos[0].direccion();
        const bool soltar = std::fabs(falta) < 0.1f || (pulsado_ && sentido != quiero);
        if (soltar && pulsado_) Soltar(0);
        else if (!soltar && !pulsado_) Pulsar(0);
        pulsado_ = !soltar;
    }
    bool pulsado_ = false;
};

}  // namespace N007_Pong
