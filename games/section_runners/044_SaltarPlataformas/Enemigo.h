#pragma once
// An enemy crossing the band along y at a steady speed, from one end to the other; it pushes the
// players it meets through its own body only.
#include "platform/core/Component.h"

namespace N044_SaltarPlataformas {

class Enemigo : public engine::Component {
public:
    static constexpr float kLimite = 6;

    float sentido = 1;
    float velocidad = 1.2f;

    void Start() override;
    void Update() override;
};

}  // namespace N044_SaltarPlataformas
