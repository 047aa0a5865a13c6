#pragma once
// The one-button football's ball: pushed away from any figure that touches it; a goal it touches
// counts against the goal's owner and brings the kick-off.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace N006_Futbol {

class Pelota : public engine::Component {
public:
    static constexpr float kFuerzaToque = 50;
    engine::Ref<engine::Rigidbody2D> rb;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace N006_Futbol
