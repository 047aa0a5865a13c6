#pragma once
// The jet-pack race for tests: the global state from the first scene, the race's own scene, a menu
// that records the end entries, seat presses, and a pilot that holds or lets go of each button to
// fly through the widest free gap of what lies just ahead, handing over to a planning pilot
// (PilotoJet) where gunners shoot or rockets fly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <optional>
#include <vector>

#include "framework/catalog/MenuFinJuego.h"
#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/section_runners/042_JetPack/Bala.h"
#include "games/section_runners/042_JetPack/BuildG042Scene.h"
#include "games/section_runners/042_JetPack/Cohete.h"
#include "games/section_runners/042_JetPack/G042_JetPack.h"
#include "games/section_runners/042_JetPack/Pistolero.h"
#include "games/section_runners/042_JetPack/PlayerJet.h"
#include "games/section_runners/042_JetPack/TramoGenerico.h"
#include "games/section_runners/042_JetPack/TramosG042.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/framework/support/GlobalesFixture.h"
#include "tests/games/section_runners/042_JetPack/PilotoJet.h"

namespace N042_JetPack {

class JetPackFixture : public testing_support::GlobalesFixture {
protected:
    void SetUp() override {
        GlobalesFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::Register("G042_JetPack", BuildG042Scene);
        MenuFinJuego::Establecer(&menu);
    }
    void TearDown() override {
        MenuFinJuego::Establecer(nullptr);
        GlobalesFixture::TearDown();
    }

    G042_JetPack& Single(int nivel) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::single;
        globales.numeroJugadores = 1;
        globales.nivelSingle = nivel;
        return Abrir();
    }
    G042_JetPack& Device(int jugadores, int nivel = 1) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::device;
        globales.numeroJugadores = jugadores;
        globales.nivelDevice = nivel;
        return Abrir();
    }
    // A Device race of the first level whose row is replaced, before the first section is laid, by
    // `fila`: one template on its own, upright and turned over.
    G042_JetPack& DeviceConFila(int jugadores, const std::vector<int>& fila) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::device;
        globales.numeroJugadores = jugadores;
        globales.nivelDevice = 1;
        engine::SceneManager::LoadSceneNow("G042_JetPack");
        Juego().dicNiveles[1] = fila;
        StepFrames(1);
        return Juego();
    }
    G042_JetPack& Abrir() {
        Cargar("G042_JetPack");
        return Juego();
    }
    G042_JetPack& Juego() { return *G042_JetPack::instance; }
    PlayerJet& Jet(int k) { return *Juego().JugadorComo<PlayerJet>(k); }

    void Pulsar(int k) { EXPECT_EQ(EntradaAsientos::Pulsar(k), ""); }
    void Soltar(int k) { EXPECT_EQ(EntradaAsientos::Soltar(k), ""); }
    bool CorrerHasta(const std::function<bool()>& condicion, float segundos) {
        for (int i = 0; i < int(segundos * 60.f); ++i) {
            if (condicion()) return true;
            StepFrames(1);
        }
        return condicion();
    }

    // The height a flyer at p should make for: the middle of the free gap nearest to him among the
    // deadly things a little ahead (rotating bars counted as their whole circle, rockets further).
    float Objetivo(engine::Vector2 p) {
        struct Zona {
            float izquierda, bajo, alto;
        };
        std::vector<Zona> fijas;
        std::vector<std::pair<float, float>> ocupado;
        for (engine::Collider2D* c : engine::Engine::FindObjectsOfType<engine::Collider2D>()) {
            if (!c->gameObject().CompareTag(PlayerJet::kTagObstaculo) || !c->enabled()) continue;
            engine::Bounds b = c->bounds();
            const engine::Transform* padre = c->transform().parent();
            const bool aspa = padre && padre->parent() && padre->parent()->gameObject().name == "Giratorios";
            const bool cohete = c->gameObject().GetComponentInParent<Cohete>() != nullptr;
            if (const Bala* bala = c->gameObject().GetComponent<Bala>()) {
                // Where it will cross the flyer's x, flying at 1 a second.
                const engine::Vector3 v = bala->transform().right() * bala->velocidad;
                const float dx = b.center.x - p.x;
                if (dx < -0.8f || v.x >= 1) continue;
                const float t = dx / (1 - v.x);
                if (t > 3) continue;
                const float y = b.center.y + v.y * t;
                ocupado.push_back({y - 0.9f, y + 0.9f});
                continue;
            }
            float bajo = b.min().y, alto = b.max().y, izquierda = b.min().x, derecha = b.max().x;
            if (aspa) {
                // Its whole sweep: the bar's half length about the axle.
                const float r = std::hypot(b.size().x, b.size().y) / 2 + 0.1f;
                const engine::Vector3 eje = padre->position();
                bajo = eje.y - r, alto = eje.y + r, izquierda = eje.x - r, derecha = eje.x + r;
            }
            if (padre && (padre->gameObject().name == "Osciladores" || padre->gameObject().name == "OsciladoresH")) {
                // Its whole run between its limits.
                const auto o = TramoGenerico::LeerOscilador(c->gameObject().name);
                const engine::Vector3 l = c->transform().localPosition();
                const bool vertical = padre->gameObject().name == "Osciladores";
                const engine::Vector3 a = padre->TransformPoint(vertical ? engine::Vector3(l.x, o.limiteInferior, 0)
                                                                          : engine::Vector3(o.limiteInferior, l.y, 0));
                const engine::Vector3 z = padre->TransformPoint(vertical ? engine::Vector3(l.x, o.limiteSuperior, 0)
                                                                          : engine::Vector3(o.limiteSuperior, l.y, 0));
                const float mx = b.size().x / 2, my = b.size().y / 2;
                bajo = std::min(a.y, z.y) - my, alto = std::max(a.y, z.y) + my;
                izquierda = std::min(a.x, z.x) - mx, derecha = std::max(a.x, z.x) + mx;
            }
            if (c->gameObject().GetComponent<Pistolero>()) {
                // Keep well clear of a gunner's muzzle: a bullet just fired gives no time to dodge.
                if (b.center.y < 0) alto += 2.2f;
                else bajo -= 2.2f;
            }
            if (derecha < p.x - 0.6f) continue;
            if (cohete) {
                if (izquierda < p.x + 14) ocupado.push_back({bajo - 0.6f, alto + 0.6f});
                continue;
            }
            if (izquierda > p.x + 5) continue;
            fijas.push_back({std::max(izquierda, p.x), bajo - 0.6f, alto + 0.6f});
        }
        // The nearest row of fixed things picks the gap; the row after it, read ahead as a player
        // would, picks where in that gap to wait, so a wall just past the first finds him ready.
        float primera = 1e9f, segunda = 1e9f;
        for (const Zona& z : fijas) primera = std::min(primera, z.izquierda);
        for (const Zona& z : fijas)
            if (z.izquierda > primera + 1.2f) segunda = std::min(segunda, z.izquierda);
        std::vector<std::pair<float, float>> siguiente = ocupado;  // bullets and rockets weigh on both
        for (const Zona& z : fijas) {
            if (z.izquierda <= primera + 1.2f) ocupado.push_back({z.bajo, z.alto});
            else if (z.izquierda <= segunda + 1.2f) siguiente.push_back({z.bajo, z.alto});
        }
        const auto hueco = HuecoCercano(ocupado, p.y);
        if (!hueco) return p.y;
        const auto [a, b] = *hueco;
        float deseado = p.y;
        if (segunda < 1e9f)
            if (const auto despues = HuecoCercano(siguiente, std::clamp(p.y, a, b)))
                deseado = std::clamp(p.y, despues->first + 0.3f, std::max(despues->first + 0.3f, despues->second - 0.3f));
        return (b - a) > 1.f ? std::clamp(deseado, a + 0.3f, b - 0.3f) : (a + b) / 2;
    }
    // The free gap between the occupied stretches nearest to height y, within the band.
    static std::optional<std::pair<float, float>> HuecoCercano(std::vector<std::pair<float, float>> ocupado, float y) {
        const float suelo = -TramosG042::kSuperficie + 0.5f, techo = TramosG042::kSuperficie - 0.5f;
        std::sort(ocupado.begin(), ocupado.end());
        std::optional<std::pair<float, float>> mejor;
        float distancia = 1e9f, desde = suelo;
        auto considerar = [&](float a, float b) {
            if (b - a < 0.05f) return;
            const float d = std::fabs(std::clamp(y, a, b) - y);
            if (d < distancia) {
                distancia = d;
                mejor = std::pair{a, b};
            }
        };
        for (const auto& [a, b] : ocupado) {
            if (a > desde) considerar(desde, std::min(a, techo));
            desde = std::max(desde, b);
        }
        if (desde < techo) considerar(desde, techo);
        return mejor;
    }
    // One frame of careful flying for every flyer still in play.
    void Pilotar() {
        const PilotoJet::Mundo mundo = PilotoJet::Leer();
        for (int k = 0; k < Juego().Total(); ++k) {
            PlayerJet* jet = Juego().JugadorComo<PlayerJet>(k);
            if (!jet || jet->finJuego || !jet->gameObject().activeSelf()) continue;
            const engine::Vector2 p = jet->transform().position2D();
            const float objetivo = Objetivo(p);
            // Thrust pushes away from his own floor; falling is fast, so aim a little toward the thrust.
            const float v = jet->rb->velocity().y;
            const float previsto = p.y + v * 0.25f;
            bool empujar = jet->signo > 0 ? previsto < objetivo : previsto > objetivo;
            planes.resize(size_t(Juego().Total()));
            // Where gunners shoot or rockets fly, the planning pilot takes over.
            if (PilotoJet::Cerca(mundo, p.x)) empujar = PilotoJet::Empujar(*jet, mundo, planes[size_t(k)], objetivo);
            else planes[size_t(k)] = {};
            pulsados.resize(size_t(Juego().Total()), false);
            if (empujar != pulsados[size_t(k)]) {
                if (empujar) Pulsar(k);
                else Soltar(k);
                pulsados[size_t(k)] = empujar;
            }
        }
    }
    std::vector<bool> pulsados;
    std::vector<PilotoJet::Plan> planes;

    MenuFinJuegoRegistro menu;
};

}  // namespace N042_JetPack
