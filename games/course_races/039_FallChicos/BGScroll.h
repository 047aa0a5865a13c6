#pragma once
// The race's looping background: two 32-wide tiles, the copy made to the left of the scene's tile;
// once the view's right edge has passed a tile going toward -x, that tile jumps beyond the other.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N039_FallChicos {

class BGScroll : public engine::Component {
public:
    engine::Ref<engine::GameObject> primero;
    engine::Ref<engine::GameObject> segundo;
    const float ancho = 32.f;

    void Start() override;
    void Update() override;
};

}  // namespace N039_FallChicos
