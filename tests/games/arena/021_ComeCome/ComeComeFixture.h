#pragma once
// The fruit chase for tests on the shared game-scene fixture: its players and items, ways to place
// them, and a pilot on player 0's button that steers by timing its releases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "games/arena/021_ComeCome/BuildG021Scene.h"
#include "games/arena/021_ComeCome/G021_ComeCome.h"
#include "games/arena/021_ComeCome/ItemCome.h"
#include "games/arena/021_ComeCome/PlayerCome.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N021_ComeCome {

class ComeComeFixture : public testing_support::EscenaJuegoFixture<G021_ComeCome> {
protected:
    ComeComeFixture() : EscenaJuegoFixture("G021_ComeCome", BuildG021Scene) {}
    G021_ComeCome& Juego() override { return *G021_ComeCome::instance; }

    PlayerCome& Jugador(int n) { return *Juego().JugadorComo<PlayerCome>(n); }
    std::vector<ItemCome*> Items() {
        std::vector<ItemCome*> items;
        for (engine::Transform* t : Juego().itemsGO->transform().children())
            if (auto* item = t->gameObject().GetComponent<ItemCome>()) items.push_back(item);
        return items;
    }
    // Puts a player at a point facing an angle (degrees from +x).
    void Poner(int n, engine::Vector2 p, float angulo = 0) {
        engine::Transform& t = Jugador(n).transform();
        t.SetPosition({p.x, p.y, 0});
        t.SetRotation(engine::Quat::Euler(0, 0, angulo));
        engine::Physics2D::SyncTransforms();
    }
    // Sends every item far off the field so nothing is met by chance.
    void ApartarItems() {
        float x = 100;
        for (ItemCome* item : Items()) {
            item->transform().SetPosition({x, 100, 0});
            x += 5;
        }
        engine::Physics2D::SyncTransforms();
    }

    // The test's pilot on player 0's button: it heads for the fruit it can reach soonest compared with
    // the others (the field wraps, so the short way may cross an edge), spins the short way round (a
    // tap turns the spin when it goes the long way) and holds the button once it faces it.
    void Pilotar() {
        G021_ComeCome& juego = Juego();
        PlayerCome& yo = Jugador(0);
        const engine::Vector2 p = yo.transform().position2D();
        const float ancho = juego.bordeDerecho - juego.bordeIzquierdo + yo.accurateBordes;
        const float alto = juego.bordeSuperior - juego.bordeInferior + yo.accurateBordes;
        const auto hacia = [&](engine::Vector2 desde, engine::Vector2 a) {
            engine::Vector2 d = a - desde;
            if (std::fabs(d.x) > ancho / 2) d.x -= std::copysign(ancho, d.x);
            if (std::fabs(d.y) > alto / 2) d.y -= std::copysign(alto, d.y);
            return d;
        };
        float mejor = std::numeric_limits<float>::infinity();
        engine::Vector2 objetivo = p;
        for (ItemCome* item : Items()) {
            if (item->tipoItem == TipoItem::bomba) continue;
            if (item->tipoItem == TipoItem::speed && yo.estadoJugador == EstadoJugador::rapido) continue;
            const engine::Vector2 d = hacia(p, item->transform().position2D());
            const float mio = engine::Vec2::Magnitude(d) / yo.velocidadActual +
                              engine::Vec2::Angle(yo.Frente(), d) / yo.velocidadGiroActual;
            float otros = std::numeric_limits<float>::infinity();
            for (int n = 1; n < juego.Total(); ++n) {
                const PlayerCome& otro = Jugador(n);
                otros = std::min(otros, engine::Vec2::Magnitude(hacia(otro.transform().position2D(), item->transform().position2D())) /
                                            otro.velocidadActual);
            }
            // A fruit the others reach first is worth less; a boost is worth a detour when near.
            float coste = mio + (mio > otros ? 4.f : 0.f) + (item->tipoItem == TipoItem::speed ? 1.5f : 0.f);
            if (item->parpadeando) coste += std::max(0.f, item->finParpadeo - engine::Time::time() - mio);
            if (coste < mejor) {
                mejor = coste;
                objetivo = p + d;
            }
        }
        const float a = engine::Vec2::SignedAngle(yo.Frente(), objetivo - p);
        const bool pulsado = yo.giro.pulsado();
        if (std::fabs(a) <= 3.f) {
            if (!pulsado) Pulsar(0);
        } else if (pulsado) {
            Soltar(0);
        } else if (yo.sentido() * a < 0) {
            // Spinning the long way round: a tap turns the spin at its release.
            Pulsar(0);
        }
    }
};

}  // namespace N021_ComeCome
