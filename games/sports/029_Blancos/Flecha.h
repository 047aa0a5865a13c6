#pragma once
// An arrow of the crossbows: the bow games' arrow with a coloured trail, whose gravity side is its own
// height at the launch (above the middle it falls toward the top); a flying arrow scores on the
// target and sticks in it, sticks in an obstacle for nothing, and passes anything else.
#include "games/common/Flecha.h"

namespace N029_Blancos {

class Flecha : public Comun::Flecha {
public:
    using Comun::Flecha::Disparar;
    void Disparar(float fuerza, int numPlayer, bool bot);

protected:
    const Comun::JuegoBase* Juego() const override;
    engine::Transform* Tocar(engine::GameObject& tocado) override;
};

}  // namespace N029_Blancos
