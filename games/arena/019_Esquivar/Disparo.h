#pragma once
// A ball crossing the square on its lane; the first ball of a wave calls the next one when it arrives.
#include "platform/core/Component.h"
#include "platform/core/Types.h"

namespace N019_Esquivar {

class Disparo : public engine::Component {
public:
    engine::Vector2 posicionInicial{0, 0};
    bool horizontal = true;
    int direccion = 1;
    float valorFinal = 0;
    bool enMovimiento = false;
    float velocidad = 0;
    engine::Vector2 vectorDireccion{0, 0};
    bool avisador = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
    void LLegueFinal();
};

}  // namespace N019_Esquivar
