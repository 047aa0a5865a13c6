#pragma once
// The memory pairs' scene opened in Device, with taps on pieces and a pilot that knows where each
// pair lies.
#include <string>
#include <vector>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/puzzles/005_Memory/BuildG005Scene.h"
#include "games/puzzles/005_Memory/G005_Memory.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N005_Memory {

class MemoryFixture : public testing_support::EscenaJuegoFixture<G005_Memory> {
protected:
    MemoryFixture() : EscenaJuegoFixture("G005_Memory", BuildG005Scene) {}
    G005_Memory& Juego() override { return *G005_Memory::instance; }

    G005_Memory& Tablero(int jugadores, int opcion) {
        ArrancarDevice(jugadores).G005_NivelJuego = opcion;
        return Abrir();
    }
    // The pieces still on the board, in grid order.
    std::vector<engine::GameObject*> Piezas() {
        std::vector<engine::GameObject*> piezas;
        for (engine::Transform* t : Juego().piezasGO->transform().children())
            if (!t->gameObject().isPendingDestroy()) piezas.push_back(&t->gameObject());
        return piezas;
    }
    engine::Vector2 EnPantalla(const engine::GameObject& go) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(go.transform().position());
        return {p.x, p.y};
    }
    void TocarEn(engine::Vector2 en) {
        engine::Input::FingerDown(0, en);
        StepFrames(1);
        engine::Input::FingerUp(0, en);
        StepFrames(1);
    }
    void Tocar(engine::GameObject* pieza) { TocarEn(EnPantalla(*pieza)); }
    bool Levantada(int k) { return bool(Juego().levantadas[size_t(k)]); }
    // Two pieces of one pair, or of two different pairs.
    std::pair<engine::GameObject*, engine::GameObject*> Par(bool iguales) {
        const std::vector<engine::GameObject*> piezas = Piezas();
        for (engine::GameObject* a : piezas)
            for (engine::GameObject* b : piezas)
                if (a != b && (a->name == b->name) == iguales) return {a, b};
        return {nullptr, nullptr};
    }
    // Turns up a pair (or a mismatch) and waits for the judgement.
    void Jugar(bool iguales) {
        auto [a, b] = Par(iguales);
        ASSERT_NE(a, nullptr);
        Tocar(a);
        Tocar(b);
        StepSeconds(1.6f);
    }
};

}  // namespace N005_Memory
