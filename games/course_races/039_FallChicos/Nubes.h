#pragma once
// The cloud layer over the course: two clouds drifting along the layer's own x, each jumping back by
// 32 once it has drifted past 12 in world y (the layer lies turned a quarter turn).
#include "platform/core/Component.h"

namespace N039_FallChicos {

class Nubes : public engine::Component {
public:
    static constexpr float kSalto = 32.f;
    static constexpr float kLimite = 12.f;

    float velocidad = 0.5f;
    // +1 or -1.
    int sentido = -1;

    void Update() override;
};

}  // namespace N039_FallChicos
