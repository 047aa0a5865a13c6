#pragma once
// The archers for tests: the archers, arrows and sticks, and a pilot that charges a full bar and lets
// go when the spinning bow points along the arc that reaches a rival.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "games/common/BarraFuerza.h"
#include "games/common/PoolFlechas.h"
#include "games/sports/025_Arqueros/BuildG025Scene.h"
#include "games/sports/025_Arqueros/Flecha.h"
#include "games/sports/025_Arqueros/G025_Arqueros.h"
#include "games/sports/025_Arqueros/PlayerArquero.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"
#include "tests/games/support/FlechaAMano.h"

namespace N025_Arqueros {

class ArquerosFixture : public testing_support::EscenaJuegoFixture<G025_Arqueros> {
protected:
    ArquerosFixture() : EscenaJuegoFixture("G025_Arqueros", BuildG025Scene) {}
    G025_Arqueros& Juego() override { return *G025_Arqueros::instance; }

    G025_Arqueros& ConBots(int humanos, int bots) {
        ArrancarDevice(humanos).numeroBots = bots;
        return Abrir();
    }
    PlayerArquero& Arquero(int n) { return *Juego().Arquero(n); }
    void Stick(int n, engine::Vector2 d) { EXPECT_EQ(EntradaAsientos::Empujar(n, d), ""); }
    static std::vector<Flecha*> Volando() {
        std::vector<Flecha*> volando;
        for (Flecha* f : engine::Engine::FindObjectsOfType<Flecha>())
            if (f->volando()) volando.push_back(f);
        return volando;
    }
    // An arrow of a shooter launched by hand from a point along a direction at a speed.
    Flecha& Tiro(int dueno, engine::Vector2 desde, engine::Vector2 dir, float fuerza) {
        return testing_support::FlechaAMano<Flecha>(dueno, !Juego().EsHumano(dueno), desde, dir, fuerza);
    }

    // The pilot's aim: the low arc at full power from archer n to a point, under his arrows' gravity.
    static bool Angulo(engine::Vector2 desde, engine::Vector2 hacia, float v, float g, float& grados) {
        const float x = hacia.x - desde.x;
        const float y = hacia.y - desde.y;
        const float ax = std::fabs(x);
        const float raiz = v * v * v * v - g * (g * ax * ax + 2 * y * v * v);
        if (raiz < 0 || ax < 1e-3f) return false;
        const float theta = std::atan((v * v - std::sqrt(raiz)) / (g * ax));
        grados = (x >= 0 ? theta : engine::Mathf::PI - theta) * engine::Mathf::Rad2Deg;
        return true;
    }
    // The nearest rival still in play; -1 for none.
    int MasCercano(int n) {
        int mejor = -1;
        float d = 1e9f;
        for (int k = 0; k < Juego().Total(); ++k) {
            PlayerArquero* otro = Juego().Arquero(k);
            if (k == n || !otro || !otro->gameObject().activeInHierarchy()) continue;
            const float dk = engine::Vec2::Distance(otro->transform().position2D(), Arquero(n).transform().position2D());
            if (dk < d) {
                d = dk;
                mejor = k;
            }
        }
        return mejor;
    }
    // One frame of the pilot for seat n against seat objetivo.
    void Pilotar(int n, int objetivo) {
        PlayerArquero& yo = Arquero(n);
        PlayerArquero* otro = Juego().Arquero(objetivo);
        if (!otro || !otro->gameObject().activeInHierarchy()) {
            Stick(n, {0, 0});
            return;
        }
        if (yo.estadoArquero == EstadoArquero::idle) {
            Stick(n, {0, 1});
            return;
        }
        if (yo.estadoArquero != EstadoArquero::disparando || yo.barraFuerzaScript->Mostrada() < 0.89f) return;
        // The upside-down row's arrows fall up: aim in the mirrored picture.
        const bool arriba = yo.transform().position().y > 0;
        const float g = std::fabs(engine::Physics2D::gravity.y) * 0.6f;
        engine::Vector2 desde = yo.transform().position2D();
        engine::Vector2 hacia = otro->transform().position2D();
        if (arriba) {
            desde.y = -desde.y;
            hacia.y = -hacia.y;
        }
        // Lead a walking target by its walk over the flight.
        const float v = 0.9f * 15.f;
        float grados = 0;
        if (!Angulo(desde, hacia, v, g, grados)) return;
        if (otro->estadoArquero == EstadoArquero::desplazando) {
            const float vuelo = std::fabs(hacia.x - desde.x) / std::max(v * std::fabs(std::cos(grados * engine::Mathf::Deg2Rad)), 0.1f);
            const float paso = engine::Mathf::Sign(otro->IA_posXDesplazamiento - otro->transform().position().x);
            const float x = hacia.x + paso * otro->IA_velocidad * vuelo;
            hacia.x = std::clamp(x, std::min(hacia.x, otro->IA_posXDesplazamiento), std::max(hacia.x, otro->IA_posXDesplazamiento));
            if (!Angulo(desde, hacia, v, g, grados)) return;
        }
        if (arriba) grados = -grados;
        const engine::Vector3 r = yo.arco->transform().right();
        const float actual = engine::Mathf::Atan2Deg(r.y, r.x);
        // The bow turns about 4 degrees a frame clockwise: let go just before it gets there.
        if (std::fabs(engine::Mathf::DeltaAngle(actual - 2.f, grados)) < 2.5f) Stick(n, {0, 0});
    }
};

}  // namespace N025_Arqueros
