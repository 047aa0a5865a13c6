#pragma once
// An arrow of the archers: the bow games' arrow with the archers' hit rule: a flying arrow sticks in
// the first rival archer it meets and costs him a life, unless both are bots; it passes through its
// own archer.
#include "games/common/Flecha.h"

namespace N025_Arqueros {

class Flecha : public Comun::Flecha {
protected:
    const Comun::JuegoBase* Juego() const override;
    engine::Transform* Tocar(engine::GameObject& tocado) override;
};

}  // namespace N025_Arqueros
