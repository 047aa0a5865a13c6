#pragma once
// A wall of the box or a part of the hoop: tells the controller when the ball meets it.
#include "platform/core/Component.h"

namespace G030_Baloncesto {

class Entorno : public engine::Component {
public:
    enum class TipoEntorno { pared = 0, aro = 1 };
    TipoEntorno tipoEntorno = TipoEntorno::pared;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace G030_Baloncesto
