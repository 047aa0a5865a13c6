#pragma once
// The arithmetic turns' scene opened in Device, with taps on the answer buttons of the near copy.
#include <string>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/puzzles/004_OperacionesTurnos/BuildG004Scene.h"
#include "games/puzzles/004_OperacionesTurnos/G004_OperacionesTurnos.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N004_OperacionesTurnos {

class OperacionesFixture : public testing_support::EscenaJuegoFixture<G004_OperacionesTurnos> {
protected:
    OperacionesFixture() : EscenaJuegoFixture("G004_OperacionesTurnos", BuildG004Scene) {}
    G004_OperacionesTurnos& Juego() override { return *G004_OperacionesTurnos::instance; }

    // The near copy's answer button k (0 to 3).
    engine::GameObject* Boton(int k) { return &Juego().arrayTextos[size_t(2 + k)]->transform().parent()->gameObject(); }
    int BotonCon(bool correcto) {
        const std::string bien = std::to_string(Juego().operacionActual.resultados[0]);
        for (int k = 0; k < 4; ++k)
            if ((Juego().arrayTextos[size_t(2 + k)]->text == bien) == correcto) return k;
        return -1;
    }
    // A finger down and up on a button's middle, a frame each.
    void Tocar(engine::GameObject* boton) {
        const engine::Vector2 en = boton->GetComponent<engine::RectTransform>()->screenCenter();
        engine::Input::FingerDown(0, en);
        StepFrames(1);
        engine::Input::FingerUp(0, en);
        StepFrames(1);
    }
    void Responder(bool correcto) { Tocar(Boton(BotonCon(correcto))); }
    // Waits out the result display until the next question's clock runs.
    void SiguientePregunta() {
        CorrerHasta([&] { return Juego().temporizadorActivado || Juego().terminado(); }, 3);
    }
    MarcadorMultiple& Tabs() { return *Juego().marcadorMultiple; }
    bool Terminado() { return Juego().terminado(); }
};

}  // namespace N004_OperacionesTurnos
