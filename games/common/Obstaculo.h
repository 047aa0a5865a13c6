#pragma once
// A spinning obstacle: turns about its own z while play runs.
#include "platform/core/Component.h"

namespace Comun {

class Obstaculo : public engine::Component {
public:
    // Degrees per second.
    float velocidadRotacion = 30;

    void Update() override;
};

}  // namespace Comun
