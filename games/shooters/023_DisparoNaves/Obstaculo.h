#pragma once
// A floating obstacle of the spinning ship battle: it stops shots, wraps at the playfield's edges and
// is pushed away by a ship that touches it.
#include "platform/core/Component.h"

namespace engine {
class Collision2D;
class Rigidbody2D;
}  // namespace engine

namespace N023_DisparoNaves {

class Obstaculo : public engine::Component {
public:
    static constexpr const char* kTag = "G023_Obstaculo";

    engine::Ref<engine::Rigidbody2D> rb;
    float accurateBordes = 0.5f;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& choque) override;
};

}  // namespace N023_DisparoNaves
