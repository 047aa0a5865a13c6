#pragma once
// The volleyball: a player moving up when he touches it lifts it by twice his upward speed.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace N020_Voleibol {

class Balon : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace N020_Voleibol
