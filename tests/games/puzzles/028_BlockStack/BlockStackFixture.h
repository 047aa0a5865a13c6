#pragma once
// The stacking game's scene in Single or Device, with drags by finger and a pilot that launches each
// block at the height of the stack's top.
#include <vector>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/puzzles/028_BlockStack/BuildG028Scene.h"
#include "games/puzzles/028_BlockStack/G028_BlockStack.h"
#include "games/puzzles/028_BlockStack/Pieza.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N028_BlockStack {

class BlockStackFixture : public testing_support::EscenaJuegoFixture<G028_BlockStack> {
protected:
    using Estado = G028_BlockStack::EstadoJuego;
    BlockStackFixture() : EscenaJuegoFixture("G028_BlockStack", BuildG028Scene) {}
    G028_BlockStack& Juego() override { return *G028_BlockStack::instance; }

    engine::Vector2 Pantalla(engine::Vector2 mundo) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({mundo.x, mundo.y, 0});
        return {p.x, p.y};
    }
    std::vector<Pieza*> Esperando() {
        std::vector<Pieza*> piezas;
        for (engine::Transform* t : Juego().piezasGO->transform().children()) {
            Pieza* p = t->gameObject().GetComponent<Pieza>();
            if (p && !t->gameObject().isPendingDestroy() && p->estadoPieza == Pieza::EstadoPieza::espera) piezas.push_back(p);
        }
        return piezas;
    }
    std::vector<Pieza*> Colocadas() {
        std::vector<Pieza*> piezas;
        for (engine::Transform* t : Juego().piezasGO->transform().children()) {
            Pieza* p = t->gameObject().GetComponent<Pieza>();
            if (p && p->estadoPieza == Pieza::EstadoPieza::colocada) piezas.push_back(p);
        }
        return piezas;
    }
    void Tocar(Pieza& pieza) {
        const engine::Vector3 p = pieza.transform().position();
        engine::Input::FingerDown(0, Pantalla({p.x, p.y}));
        StepFrames(1);
        engine::Input::FingerUp(0, Pantalla({p.x, p.y}));
        StepFrames(1);
    }
    // Takes a waiting block by its middle, drags it over the launch line and lets it go at height y.
    void Lanzar(Pieza& pieza, float y) {
        const engine::Vector3 p = pieza.transform().position();
        engine::Input::FingerDown(0, Pantalla({p.x, p.y}));
        StepFrames(1);
        const float x = Juego().XLineaLanzamiento() + 0.3f;
        engine::Input::FingerMove(0, Pantalla({x, y}));
        StepFrames(1);
        engine::Input::FingerUp(0, Pantalla({x, y}));
        StepFrames(1);
    }
    // Launches a block and moves it, as it leaves the launch line, above the table's end: it falls past.
    void LanzarFuera(Pieza& pieza) {
        Lanzar(pieza, 0);
        const engine::Vector3 p = pieza.transform().position();
        pieza.transform().SetPosition({p.x, 7.5f, p.z});
        if (pieza.rb) pieza.rb->SetPosition({p.x, 7.5f});
    }
    // Waits until the falling block has settled or been lost.
    bool EsperarCaida(float segundos = 20) {
        return CorrerHasta([&] { return Juego().estadoJuego != Estado::descendiendoPiezas; }, segundos);
    }
    // The pilot: each block launched at the height of the stack's leftmost block (or the table's middle).
    void Pilotar(int maximo = 120) {
        for (int k = 0; k < maximo && !Juego().terminado(); ++k) {
            std::vector<Pieza*> esperando = Esperando();
            if (esperando.empty() || Juego().estadoJuego != Estado::moviendoPiezas) {
                StepFrames(1);
                continue;
            }
            float y = 0, menor = 1e9f;
            for (Pieza* c : Colocadas())
                if (c->transform().position().x < menor) {
                    menor = c->transform().position().x;
                    y = c->transform().position().y;
                }
            Lanzar(*esperando[0], y);
            EsperarCaida();
        }
    }
};

}  // namespace N028_BlockStack
