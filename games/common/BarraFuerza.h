#pragma once
// The power bar of the bow games: shown from the start of a charge to the shot, its x scale growing
// from 0.01 to 0.9 while its game runs; the shot's power is the width shown.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Comun {

class JuegoBase;

class BarraFuerza : public engine::Component {
public:
    float limiteInf = 0.01f;
    float limiteSup = 0.9f;
    // Fill per second (each game sets its own).
    float velocidad = 1.7f;
    float escala = 0.01f;
    // The game whose play lets the bar fill; set when the shooter is made.
    engine::Ref<JuegoBase> juego;

    void Update() override;
    void IniciarMovimiento();
    void FinalizarMovimiento();
    // The fill shown now (the bar's x scale).
    float Mostrada() const;
};

}  // namespace Comun
