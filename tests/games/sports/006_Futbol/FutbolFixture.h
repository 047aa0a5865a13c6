#pragma once
// The one-button football for tests: its scene, the ball and the figures, and a pilot that plays
// player 0 with his one button: it gets back between the ball and his own goal, then runs when facing
// the spot behind the ball toward a bot's goal, and taps to turn its spin the short way round.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "framework/state/VariablesGlobales.h"
#include "games/sports/006_Futbol/BuildG006Scene.h"
#include "games/sports/006_Futbol/G006_Futbol.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N006_Futbol {

class FutbolFixture : public testing_support::EscenaJuegoFixture<G006_Futbol> {
protected:
    FutbolFixture() : EscenaJuegoFixture("G006_Futbol", BuildG006Scene) {}
    G006_Futbol& Juego() override { return *G006_Futbol::instance; }

    G006_Futbol& Partido(int humanos, int bots, int segundos = 60) {
        VariablesGlobales& globales = ArrancarDevice(humanos);
        globales.numeroBots = bots;
        globales.G006_TiempoJuego = segundos;
        return Abrir();
    }
    engine::Rigidbody2D& RbPelota() { return *Juego().pelotaGO->GetComponent<engine::Rigidbody2D>(); }
    static engine::Vector2 Plano(const engine::Vector3& v) { return {v.x, v.y}; }
    engine::Vector2 PosPelota() { return RbPelota().position(); }
    engine::Vector2 PosFigura(int n) { return Plano(Juego().Jugador(n)->transform().position()); }
    engine::Vector2 PosPorteria(int k) { return Plano(Juego().Porteria(k)->transform().position()); }

    // One frame of the pilot for player 0.
    void Pilotar() {
        G006_Futbol& juego = Juego();
        const engine::Vector2 yo = PosFigura(0);
        const engine::Vector2 pelota = PosPelota();
        std::optional<engine::Vector2> meta;
        float mejor = std::numeric_limits<float>::infinity();
        for (int n = 1; n < juego.Total(); ++n) {
            const engine::Vector2 g = PosPorteria(juego.transformacion[size_t(n)]);
            const float angulo = engine::Vec2::Angle(pelota - g, yo - pelota);
            if (angulo < mejor) {
                mejor = angulo;
                meta = g;
            }
        }
        if (!meta) return;
        engine::Vector2 objetivo = pelota;
        const engine::Vector2 propia = PosPorteria(juego.transformacion[0]);
        float botMasCerca = std::numeric_limits<float>::infinity();
        for (int n = 1; n < juego.Total(); ++n) botMasCerca = std::min(botMasCerca, engine::Vec2::Distance(PosFigura(n), pelota));
        const float cerca = engine::Vec2::Distance(yo, pelota);
        const bool atras = engine::Vec2::Distance(yo, propia) < engine::Vec2::Distance(pelota, propia) - 0.3f;
        bool quieto = false;
        if (cerca > botMasCerca + 0.3f || !atras) {
            // A bot gets there first, or the ball is behind him: keep goal, on the ball's line a step
            // out of the mouth, facing the ball.
            objetivo = propia + engine::Vec2::Normalized(pelota - propia) * 1.0f;
            if (engine::Vec2::Distance(yo, objetivo) < 0.25f) {
                objetivo = pelota;
                quieto = true;
            }
        } else if (mejor >= 20) {
            // Round the ball to the spot behind it, never through it.
            objetivo = pelota + engine::Vec2::Normalized(pelota - *meta) * 0.7f;
            const engine::Vector2 lado = engine::Vec2::Perpendicular(engine::Vec2::Normalized(pelota - *meta)) * 0.8f;
            const bool izquierda = engine::Vec2::Dot(yo - pelota, lado) > 0;
            if (cerca < 1.2f && mejor > 60) objetivo += izquierda ? lado : -lado;
        }
        const engine::Vector3 derecha = juego.Jugador(0)->transform().right();
        const float a = engine::Vec2::SignedAngle({derecha.x, derecha.y}, objetivo - yo);
        // Facing it: run. Turning the wrong way round: a tap turns the spin round without a step.
        const bool deFrente = std::fabs(a) < 12 && !quieto;
        const int giro = a > 0 ? 1 : -1;
        const bool correr = deFrente || (!pulsado_ && std::fabs(a) >= 12 && juego.sentidos[0] != giro);
        if (correr && !pulsado_) Pulsar(0);
        if (!correr && pulsado_) Soltar(0);
        pulsado_ = correr;
    }
    bool pulsado_ = false;
};

}  // namespace N006_Futbol
