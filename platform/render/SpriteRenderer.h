#pragma once
// Shows a Sprite at its object's transform: tinted, mirrored, sorted with the other renderers.
// The animator writes `sprite`, `color` and the transform's scale directly.
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer, public Copyable {
public:
    Sprite sprite;
    // Multiplies the sprite's own colour; alpha fades it.
    Color color = Color::white();
    // Mirror the picture about the pivot, without touching the transform.
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    void Draw(Painter& painter, const CameraView& view) const override;
    Component* CopyTo(GameObject& target) const override;
};

}  // namespace engine
