/*
 * Places a sprite in the world through its object's transform, for measuring and for drawing. Both
 * paths start from the sprite's rectangle around its pivot, apply the flips in that local frame
 * and only then the transform, so a flip mirrors about the pivot and not about the picture's
 * middle. Changes to the flip handling have to be made in both.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Affine2D.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Affine2D affine = Affine2D::Of(transform());
    const float z = transform().position().z;
    if (sprite.empty()) return Bounds({affine.origin.x, affine.origin.y, z}, {0, 0, 0});
    Vector2 lo = sprite.localMin();
    Vector2 hi = lo + sprite.size;
    // Mirroring swaps the roles of the two edges: 0..2 becomes -2..0. The pair holds both new
    // values before either edge is overwritten.
    if (flipX) std::tie(lo.x, hi.x) = std::pair(-hi.x, -lo.x);
    if (flipY) std::tie(lo.y, hi.y) = std::pair(-hi.y, -lo.y);
    Bounds box;
    bool first = true;
    for (Vector2 corner : {lo, Vector2(hi.x, lo.y), hi, Vector2(lo.x, hi.y)}) {
        const Vector2 world = affine.Apply(corner);
        const Vector3 point{world.x, world.y, z};
        // The first corner starts the box, since a box begun at the origin would wrongly include
        // the pivot when that lies outside the picture.
        if (first) box = Bounds(point, {0, 0, 0});
        else box.Encapsulate(point);
        first = false;
    }
    return box;
}

void SpriteRenderer::Draw(Painter& painter, const CameraView& view) const {
    if (sprite.empty()) return;
    const Color tint = sprite.color * color;
    if (tint.a <= 0.f) return;
    const Affine2D affine = Affine2D::Of(transform());
    Vector2 localCenter = sprite.localCenter();
    // With pivot x 0.25 and width 4 the centre lies 1 unit right of the pivot, and 1 unit left
    // once flipped.
    if (flipX) localCenter.x = -localCenter.x;
    if (flipY) localCenter.y = -localCenter.y;
    const Vector2 scale = affine.scale();
    const Vector2 pixels = sprite.size * scale * view.pixelsPerUnit();
    if (pixels.x <= 0.f || pixels.y <= 0.f) return;
    const Vector2 center = view.WorldToPainter(affine.Apply(localCenter));
    const float degrees = affine.degrees();
    // A flip and a mirrored transform cancel each other out.
    const bool mirrorY = flipY != affine.mirrored();

    sprite.Paint(painter, center, pixels, degrees, tint, flipX, mirrorY);
}

Component* SpriteRenderer::CopyTo(GameObject& target) const {
    auto* copy = target.AddComponent<SpriteRenderer>();
    CopyRendererSettings(*copy);
    copy->sprite = sprite;
    copy->color = color;
    copy->flipX = flipX;
    copy->flipY = flipY;
    return copy;
}

}  // namespace engine
