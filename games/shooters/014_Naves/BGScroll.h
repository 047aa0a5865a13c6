#pragma once
// The kill race's background: a repeated picture whose texture offset follows game time, so it slides
// left with play and stops only with the time scale.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class TiledSpriteRenderer;
}

namespace N014_Naves {

class BGScroll : public engine::Component {
public:
    // Repetitions per second.
    float scroll_Speed = 0.1f;
    float x_Scroll = 0;

    void Awake() override;
    void Update() override;

private:
    // The picture layers on the object and its children, all slid by the same offset.
    std::vector<engine::Ref<engine::TiledSpriteRenderer>> capas_;
};

}  // namespace N014_Naves
