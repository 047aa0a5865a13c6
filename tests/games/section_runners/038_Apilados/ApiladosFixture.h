#pragma once
// The stacked-heads race for tests: the global state from the first scene, the race's own scene, a
// menu that records the end entries, seat presses, and a pilot that stacks over what lies ahead as
// a careful player would.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "framework/controls/EntradaAsientos.h"
#include "framework/state/VariablesGlobales.h"
#include "games/common/Bala.h"
#include "framework/catalog/MenuFinJuego.h"
#include "games/section_runners/038_Apilados/BuildG038Scene.h"
#include "games/section_runners/038_Apilados/Cabeza.h"
#include "games/section_runners/038_Apilados/Cuerpo.h"
#include "games/section_runners/038_Apilados/G038_Apilados.h"
#include "games/section_runners/038_Apilados/TramosG038.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/framework/support/GlobalesFixture.h"

namespace N038_Apilados {

class ApiladosFixture : public testing_support::GlobalesFixture {
protected:
    void SetUp() override {
        GlobalesFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::Register("G038_Apilados", BuildG038Scene);
        MenuFinJuego::Establecer(&menu);
    }
    void TearDown() override {
        MenuFinJuego::Establecer(nullptr);
        GlobalesFixture::TearDown();
    }

    G038_Apilados& Single(int nivel) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::single;
        globales.numeroJugadores = 1;
        globales.nivelSingle = nivel;
        return Abrir();
    }
    G038_Apilados& Device(int jugadores, int nivel = 1) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::device;
        globales.numeroJugadores = jugadores;
        globales.nivelDevice = nivel;
        return Abrir();
    }
    G038_Apilados& Abrir() {
        Cargar("G038_Apilados");
        return Juego();
    }
    // A Device race of the first level whose row is replaced, before the first section is laid, by
    // `fila`: one template on its own, upright and turned over.
    G038_Apilados& DeviceConFila(int jugadores, const std::vector<int>& fila) {
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::device;
        globales.numeroJugadores = jugadores;
        globales.nivelDevice = 1;
        engine::SceneManager::LoadSceneNow("G038_Apilados");
        Juego().dicNiveles[1] = fila;
        StepFrames(1);
        return Juego();
    }
    G038_Apilados& Juego() { return *G038_Apilados::instance; }
    Cabeza& Head(int k) { return *Juego().JugadorComo<Cabeza>(k); }

    void Pulsar(int k) { EXPECT_EQ(EntradaAsientos::Pulsar(k), ""); }
    void Soltar(int k) { EXPECT_EQ(EntradaAsientos::Soltar(k), ""); }
    void Tocar(int k) {
        Pulsar(k);
        StepFrames(1);
        Soltar(k);
        StepFrames(1);
    }
    bool CorrerHasta(const std::function<bool()>& condicion, float segundos) {
        for (int i = 0; i < int(segundos * 60.f); ++i) {
            if (condicion()) return true;
            StepFrames(1);
        }
        return condicion();
    }
    // The active blocks of a player's column that still run with it.
    std::vector<Cuerpo*> Columna(int k) {
        std::vector<Cuerpo*> bloques;
        for (engine::Transform* hijo : Juego().cuerposGO->transform().children()) {
            Cuerpo* cuerpo = hijo->gameObject().GetComponent<Cuerpo>();
            if (hijo->gameObject().activeSelf() && cuerpo && cuerpo->numPlayer == k && !cuerpo->chocado)
                bloques.push_back(cuerpo);
        }
        return bloques;
    }

    // Height over a side's own surface (s +1 floor, -1 ceiling).
    static float Nivel(float y, int s) { return float(s) * y + TramosG038::kSuperficie; }

    // The top of the ground (floor or block of ground) under the x range [x0, x1] on a side, no
    // higher than `techo`, leaving out the block of ground `salvo`; the floor's own top is 0.
    float Soporte(int s, float x0, float x1, float techo, const engine::GameObject* salvo = nullptr) {
        float mejor = 0;
        for (engine::Collider2D* c : engine::Engine::FindObjectsOfType<engine::Collider2D>()) {
            if (!c->enabled() || c->isTrigger() || c->attachedRigidbody() || &c->gameObject() == salvo) continue;
            const engine::Bounds b = c->bounds();
            if (b.center.y * float(s) > 0.2f || b.max().x < x0 || b.min().x > x1) continue;
            const float arriba = std::max(Nivel(b.min().y, s), Nivel(b.max().y, s));
            if (arriba <= techo + 0.01f && arriba > mejor) mejor = arriba;
        }
        return mejor;
    }

    // How high the head should rest for what lies just ahead of it: over a deadly thing that its
    // column, resting on the ground it will stand on there, would not pass under.
    std::optional<float> AlturaNecesaria(const Cabeza& cabeza, float& reposo) {
        const engine::Vector2 p = cabeza.transform().position2D();
        const int s = cabeza.signo;
        const float bloques = float(Columna(cabeza.numPlayer).size());
        const float aqui = Soporte(s, p.x - 0.45f, p.x + 0.45f, Nivel(p.y, s) - 0.4f);
        reposo = aqui + bloques + 0.5f;
        std::optional<float> necesaria;
        for (engine::Collider2D* c : engine::Engine::FindObjectsOfType<engine::Collider2D>()) {
            if (!c->gameObject().CompareTag(Cabeza::kTagObstaculo) || !c->enabled()) continue;
            const engine::Bounds b = c->bounds();
            if (b.center.y * float(s) > 0.2f) continue;  // the other side's
            const bool bala = c->gameObject().GetComponent<Comun::Bala>() != nullptr;
            const float hueco = b.min().x - (p.x + 0.5f);
            if (b.max().x < p.x - 0.5f || hueco > (bala ? 7.f : 2.5f)) continue;
            const float bajo = std::min(Nivel(b.min().y, s), Nivel(b.max().y, s));
            const float alto = std::max(Nivel(b.min().y, s), Nivel(b.max().y, s));
            if (bala) {
                const float centro = Nivel(p.y, s);
                if (centro + 0.5f <= bajo || centro - 0.5f >= alto) continue;
                if (!necesaria || alto + 0.5f > *necesaria) necesaria = alto + 0.5f;
                continue;
            }
            if (alto < aqui - 0.05f) continue;  // the far face of the ground it stands on
            // A face belongs to its block of ground: the head must clear the block's top.
            const engine::Transform* padre = c->transform().parent();
            const engine::GameObject* losa = padre ? &padre->gameObject() : nullptr;
            const engine::Collider2D* solido = losa ? losa->GetComponent<engine::Collider2D>() : nullptr;
            // Over a cactus the column drops onto it as its lowest blocks go: two blocks more.
            float cima = alto + 2.f;
            if (solido && !solido->isTrigger()) {
                const engine::Bounds bl = solido->bounds();
                cima = std::max(Nivel(bl.min().y, s), Nivel(bl.max().y, s)) + 0.05f;
            }
            const float base = Soporte(s, b.min().x - 1.f, b.max().x, cima - 0.1f, losa);
            const float centro = base + bloques + 0.5f;
            if (centro + 0.5f <= bajo + 0.02f) continue;  // it passes under
            if (centro - 0.5f >= cima - 0.06f) continue;  // over it already
            const float hace = aqui + (cima - base) + 0.5f;
            if (!necesaria || hace > *necesaria) necesaria = hace;
        }
        return necesaria;
    }
    // One frame of careful play for every head still running: a tap whenever it stands too low.
    void Pilotar() {
        pulsados.resize(size_t(Juego().Total()), false);
        for (int k = 0; k < Juego().Total(); ++k) {
            Cabeza* cabeza = Juego().JugadorComo<Cabeza>(k);
            if (!cabeza || cabeza->finJuego || !cabeza->gameObject().activeSelf()) continue;
            if (pulsados[size_t(k)]) {
                Soltar(k);
                pulsados[size_t(k)] = false;
                continue;
            }
            float reposo = 0;
            const auto necesaria = AlturaNecesaria(*cabeza, reposo);
            // Never higher than three blocks on the floor: the hovering gunners shoot over that.
            const float ahora = Nivel(cabeza->transform().position().y, cabeza->signo);
            // Not while falling from high: a block stacked in the air leaves a gap under the column.
            const bool cayendo = std::fabs(cabeza->rb->velocity().y) > 0.3f && ahora - reposo > 0.6f;
            if (necesaria && reposo < *necesaria - 0.05f && ahora < 3.6f && !cayendo) {
                Pulsar(k);
                pulsados[size_t(k)] = true;
            }
        }
    }
    std::vector<bool> pulsados;

    MenuFinJuegoRegistro menu;
};

}  // namespace N038_Apilados
