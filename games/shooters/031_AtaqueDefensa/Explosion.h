#pragma once
// The blast of a bomb or a mine: shown for 2 s, then gone.
#include "platform/core/Component.h"

namespace G031_AtaqueDefensa {

class Explosion : public engine::Component {
public:
    static constexpr float kDuracion = 2;

    void Start() override;
    void Destruir();
};

}  // namespace G031_AtaqueDefensa
