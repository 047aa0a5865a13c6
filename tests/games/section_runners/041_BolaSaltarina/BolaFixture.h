#pragma once
// The bouncing-ball race for tests: the global state from the first scene, the race's own scene, a menu
// that records the end entries, seat presses, and a pilot that jumps the obstacles ahead as a
// careful player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "framework/catalog/MenuFinJuego.h"
#include "games/section_runners/041_BolaSaltarina/BuildG041Scene.h"
#include "games/section_runners/041_BolaSaltarina/G041_BolaSaltarina.h"
#include "games/section_runners/041_BolaSaltarina/PlayerBola.h"
#include "games/section_runners/041_BolaSaltarina/TramosG041.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N041_BolaSaltarina {

class BolaFixture : public testing_support::EscenaJuegoFixture<G041_BolaSaltarina> {
protected:
    BolaFixture() : EscenaJuegoFixture("G041_BolaSaltarina", BuildG041Scene) {}

    G041_BolaSaltarina& Juego() override { return *G041_BolaSaltarina::instance; }
    PlayerBola& Bola(int k) { return *Juego().JugadorComo<PlayerBola>(k); }

    // A Device race of the first level whose row is replaced, before the first section is laid, by
    // `fila`.
    G041_BolaSaltarina& DeviceConFila(int jugadores, const std::vector<int>& fila) {
        ArrancarDevice(jugadores).nivelDevice = 1;
        engine::SceneManager::LoadSceneNow("G041_BolaSaltarina");
        Juego().dicNiveles[1] = fila;
        StepFrames(1);
        return Juego();
    }
    // A tap: down for a frame, then up.
    void Tocar(int k) {
        Pulsar(k);
        StepFrames(1);
        Soltar(k);
        StepFrames(1);
    }
    // Puts a ball at a point at rest, body and transform alike.
    void Poner(int k, engine::Vector2 donde) {
        PlayerBola& bola = Bola(k);
        bola.rb->SetPosition(donde);
        bola.rb->SetVelocity({0, 0});
        bola.transform().SetPosition({donde.x, donde.y, 0});
    }

    // The nearest deadly thing ahead of a ball on its own side, as (gap to it, its height), or none.
    struct Peligro {
        float distancia;
        float alto;
    };
    std::optional<Peligro> PeligroDelante(const PlayerBola& bola) {
        const engine::Vector2 p = bola.transform().position2D();
        std::optional<Peligro> mejor;
        for (engine::Collider2D* c : engine::Engine::FindObjectsOfType<engine::Collider2D>()) {
            if (!c->gameObject().CompareTag(PlayerBola::kTagObstaculo) || !c->enabled()) continue;
            const engine::Bounds b = c->bounds();
            // What a rolling ball passes under (a raised gunner and his bullets, a bar overhead) is
            // not jumped at.
            const float debajo = bola.signo > 0 ? b.min().y + TramosG041::kSuperficie : TramosG041::kSuperficie - b.max().y;
            if (debajo > 1.1f) continue;
            if (b.center.y * float(bola.signo) > 0.5f) continue;  // the other side's
            const float hueco = b.min().x - (p.x + 0.5f);
            if (hueco < -b.size().x - 0.5f || hueco > 6) continue;
            const float alto = bola.signo > 0 ? b.max().y + 3.5f : 3.5f - b.min().y;
            if (!mejor || hueco < mejor->distancia) mejor = Peligro{hueco, alto};
        }
        return mejor;
    }
    // One frame of careful play for every ball still running: a jump before a low obstacle, a jump and
    // a second one at the top before a tall one.
    void Pilotar() {
        pulsados.resize(size_t(Juego().Total()), false);
        for (int k = 0; k < Juego().Total(); ++k) {
            PlayerBola* bola = Juego().JugadorComo<PlayerBola>(k);
            if (!bola || bola->finJuego || !bola->gameObject().activeSelf()) continue;
            // A tap is one frame down, one frame up.
            if (pulsados[size_t(k)]) {
                Soltar(k);
                pulsados[size_t(k)] = false;
                continue;
            }
            const auto peligro = PeligroDelante(*bola);
            if (!peligro) continue;
            const float vy = bola->rb->velocity().y * float(bola->signo);
            const bool alto = peligro->alto > 2;
            const bool primero = bola->saltos == 0 && bola->grounded && peligro->distancia < (alto ? 3.2f : 1.2f);
            const bool segundo = bola->saltos == 1 && !bola->grounded && alto && vy < 0.5f && peligro->distancia < 3;
            const bool saltar = !bola->deboSaltar && (primero || segundo);
            if (saltar) {
                Pulsar(k);
                pulsados[size_t(k)] = true;
            }
        }
    }
    std::vector<bool> pulsados;
};

}  // namespace N041_BolaSaltarina
