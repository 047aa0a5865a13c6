#pragma once
// The power bar over an archer: shown from the start of a charge to the shot, its x scale growing
// from 0.01 to 0.9 while the game runs; the shot's power is the width shown.
#include "platform/core/Component.h"

namespace N025_Arqueros {

class BarraFuerza : public engine::Component {
public:
    float limiteInf = 0.01f;
    float limiteSup = 0.9f;
    float velocidad = 1.7f;
    float escala = 0.01f;

    void Update() override;
    void IniciarMovimiento();
    void FinalizarMovimiento();
    // The fill shown now (the bar's x scale).
    float Mostrada() const;
};

}  // namespace N025_Arqueros
