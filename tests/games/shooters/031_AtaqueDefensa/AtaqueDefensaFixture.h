#pragma once
// The lane game for tests: its bars and units, real touches at board points, and ways to put a unit on
// the board by hand (unpaid) and to give a side coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/PoolDinamico.h"
#include "games/shooters/031_AtaqueDefensa/Atacante.h"
#include "games/shooters/031_AtaqueDefensa/Bala.h"
#include "games/shooters/031_AtaqueDefensa/BuildG031Scene.h"
#include "games/shooters/031_AtaqueDefensa/Defensor.h"
#include "games/shooters/031_AtaqueDefensa/G031_AtaqueDefensa.h"
#include "games/shooters/031_AtaqueDefensa/ItemSelector.h"
#include "games/shooters/031_AtaqueDefensa/Prima.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace G031_AtaqueDefensa {

class AtaqueDefensaFixture : public testing_support::EscenaJuegoFixture<G031_AtaqueDefensa> {
protected:
    AtaqueDefensaFixture() : EscenaJuegoFixture("G031_AtaqueDefensa", BuildG031Scene) {}
    G031_AtaqueDefensa& Juego() override { return *G031_AtaqueDefensa::instance; }

    // The two sides on one phone, the bars built and lit.
    G031_AtaqueDefensa& Dos() {
        G031_AtaqueDefensa& juego = Device(2);
        StepFrames(1);
        return juego;
    }

    ItemSelector& Def(int lado, TipoDefensor tipo) { return *Juego().ItemDefensor(lado, tipo); }
    ItemSelector& Atq(int lado, TipoAtacante tipo) { return *Juego().ItemAtacante(lado, tipo); }

    // Coins for a side, and a frame so its items light up.
    void Dar(int lado, int primas) {
        Juego().SumarPrimas(lado, primas);
        StepFrames(1);
    }

    // Fingers that begin together in one frame at world points, lifted the frame after.
    void Tocar(const std::vector<engine::Vector2>& puntos) {
        const engine::Camera& camara = *Juego().Camara();
        for (size_t k = 0; k < puntos.size(); ++k) {
            const engine::Vector3 p = camara.WorldToScreenPoint({puntos[k].x, puntos[k].y, 0});
            engine::Input::FingerDown(int(k) + 1, {p.x, p.y});
        }
        StepFrames(1);
        for (size_t k = 0; k < puntos.size(); ++k) engine::Input::FingerUp(int(k) + 1, {0, 0});
        StepFrames(1);
    }
    void Tocar(engine::Vector2 punto) { Tocar(std::vector<engine::Vector2>{punto}); }
    // Touches an item of a bar where it stands.
    void Tocar(const ItemSelector& item) { Tocar(item.transform().position2D()); }

    // A defender of a side put on a cell by hand, its first frame run.
    Defensor& PonerDefensor(int lado, TipoDefensor tipo, int x, int y) {
        engine::GameObject* go = engine::Instantiate(*Juego().defensorGO, {float(x), float(y), 0}, engine::Quat::identity());
        auto* d = go->GetComponent<Defensor>();
        d->tipoDefensor = tipo;
        d->numPlayer = lado;
        StepFrames(1);
        return *d;
    }
    // An attacker of a side put at a point by hand; it stands still until `velocidad` is set again.
    Atacante& PonerAtacante(int lado, TipoAtacante tipo, float x, float y, bool quieto = false) {
        engine::GameObject* go = engine::Instantiate(*Juego().atacanteGO, {x, y, 0}, engine::Quat::identity());
        auto* a = go->GetComponent<Atacante>();
        a->tipoAtacante = tipo;
        a->numPlayer = lado;
        if (quieto) a->velocidad = 0;
        StepFrames(1);
        // Put back where it was asked for: its start lifts it a little and walks it a frame.
        go->transform().SetPosition({x, y, 0});
        engine::Physics2D::SyncTransforms();
        return *a;
    }
    // A bullet of a side taken from the pool and shot from a point.
    Bala& Disparar(int lado, float x, float y) {
        engine::GameObject* go = Juego().poolBalas->ObtenerElemento();
        auto* bala = go->GetComponent<Bala>();
        bala->AsignarBalaJugador(lado);
        go->transform().SetPosition({x, y, 0});
        go->SetActive(true);
        engine::Physics2D::SyncTransforms();
        return *bala;
    }

    static std::vector<Defensor*> Defensores() { return engine::Engine::FindObjectsOfType<Defensor>(); }
    static std::vector<Atacante*> Atacantes() { return engine::Engine::FindObjectsOfType<Atacante>(); }
    static std::vector<Prima*> Primas() { return engine::Engine::FindObjectsOfType<Prima>(); }
    // The defenders of a side by kind on a cell.
    static Defensor* DefensorEn(int x, int y) {
        for (Defensor* d : Defensores()) {
            const engine::Vector3 p = d->transform().position();
            if (p.x == float(x) && p.y == float(y)) return d;
        }
        return nullptr;
    }
};

}  // namespace G031_AtaqueDefensa
