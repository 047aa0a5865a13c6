#pragma once
// An endless background from one picture for a view moving toward +x: two copies side by side, and
// each time the view's left edge has passed the left copy, that copy jumps to the right of the other.
#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Camera;
}

namespace Comun {

class BGScroll : public engine::Component {
public:
    // World box of the picture, measured when the scene starts (only its width is used).
    engine::Bounds bounds;
    engine::Ref<engine::GameObject> primero;
    engine::Ref<engine::GameObject> segundo;
    // The view followed; the main camera when empty.
    engine::Ref<engine::Camera> camara;

    // Makes the second copy beside the picture (the object's only child).
    void Start() override;
    // Moves the left copy over when the view has passed it; at most one jump a frame.
    void Update() override;

    // A copy of a picture object (its transform and sprites, children included) under `padre`.
    static engine::GameObject* ClonarImagen(const engine::GameObject& original, engine::Transform* padre);

private:
    engine::Camera* Camara() const;
};

}  // namespace Comun
