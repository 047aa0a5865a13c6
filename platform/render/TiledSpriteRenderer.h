#pragma once
// A background that repeats one picture over a rectangle; scrolling the material's texture offset
// slides the picture inside the rectangle (endless roads, skies, water).
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

class TiledSpriteRenderer : public Renderer, public Copyable {
public:
    // The picture; it is stretched over one repetition, its own size and pivot are not used.
    Sprite sprite;
    // The rectangle covered, in world units before scale, centred on the transform.
    Vector2 size{1, 1};
    Color color = Color::white();
    Material material;

    Vector2 textureOffset() const { return material.mainTextureOffset; }
    void SetTextureOffset(Vector2 offset) { material.mainTextureOffset = offset; }

    Bounds bounds() const override;
    void Draw(Painter& painter, const CameraView& view) const override;
    Component* CopyTo(GameObject& target) const override;
};

}  // namespace engine
