#pragma once
// A snake's head: what it touches while play runs decides the snake's fate: food makes it grow or
// shrink (and the food moves elsewhere), a ring or another head kills it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Collider2D;
}

namespace N034_Serpientes {

class PlayerSerpientes;

class Cabeza : public engine::Component {
public:
    engine::Ref<PlayerSerpientes> playerSerpiente;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N034_Serpientes
