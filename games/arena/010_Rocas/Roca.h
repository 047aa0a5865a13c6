#pragma once
// A rock: launched toward a point of the circle of radius 4, pulled to the centre, gone near it; it
// kills every figure it touches and flies on.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace N010_Rocas {

class Roca : public engine::Component {
public:
    // Rocks this close to the origin vanish.
    static constexpr float kRadioFinal = 0.6f;
    engine::Ref<engine::Rigidbody2D> rb;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& choque) override;
};

}  // namespace N010_Rocas
