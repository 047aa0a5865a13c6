#pragma once
// Text placed in the world (labels over players, scores on the field): font height in world units,
// colour, and which point of the text block sits on the transform.
#include <string>

#include "platform/render/Renderer.h"

namespace engine {

class TextMesh : public Renderer, public Copyable {
public:
    std::string text;
    // Line height in world units, before the transform's scale.
    float size = 1.f;
    Color color = Color::white();
    // UpperLeft puts the block's top-left corner on the transform, MiddleCenter its centre, and so on.
    TextAlign alignment = TextAlign::MiddleCenter;

    Bounds bounds() const override;
    void Draw(Painter& painter, const CameraView& view) const override;
    Component* CopyTo(GameObject& target) const override;

private:
    // Block size in world units (after scale); measured by the painter when there is one.
    Vector2 BlockSize(const Painter* painter, float pixelsPerUnit) const;
    Vector2 BlockCenter(Vector2 blockSize) const;
};

}  // namespace engine
