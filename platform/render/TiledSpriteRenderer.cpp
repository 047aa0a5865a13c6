/*
 * Fills a rectangle centred on the transform with copies of one sprite. The material's texture
 * scale sets how many repetitions fit and its texture offset where the pattern starts. Draw works
 * out which whole tiles touch the rectangle, clips the painter to the rectangle's bounds, paints
 * the tiles one by one and then resets the clip to zeros.
 */
#include "platform/render/TiledSpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Affine2D.h"

namespace engine {
namespace {

// Repetitions more than this per axis are not drawn one by one (a mistake, not a background).
constexpr int kMostTilesPerAxis = 256;

}  // namespace

Bounds TiledSpriteRenderer::bounds() const {
    const Affine2D affine = Affine2D::Of(transform());
    const float z = transform().position().z;
    Bounds box({affine.origin.x, affine.origin.y, z}, {0, 0, 0});
    for (Vector2 corner : {Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f)}) {
        const Vector2 world = affine.Apply(corner * size);
        box.Encapsulate({world.x, world.y, z});
    }
    return box;
}

void TiledSpriteRenderer::Draw(Painter& painter, const CameraView& view) const {
    if (sprite.empty()) return;
    const Color tint = sprite.color * color;
    if (tint.a <= 0.f) return;
    // The sign of the texture scale is dropped, so a negative value repeats the picture without
    // mirroring it.
    const Vector2 repeats = glm::abs(material.mainTextureScale);
    if (repeats.x <= 0.f || repeats.y <= 0.f) return;
    const Affine2D affine = Affine2D::Of(transform());
    const float pixelsPerUnit = view.pixelsPerUnit();
    const Vector2 areaPixels = size * affine.scale() * pixelsPerUnit;
    if (areaPixels.x <= 0.f || areaPixels.y <= 0.f) return;

    // One repetition covers size / repeats; the offset, in repetitions, slides the picture the other way.
    const Vector2 tile = size / repeats;
    const Vector2 offset = material.mainTextureOffset;
    // Tiles partly inside count as well: offset 0.25 with 2 repeats gives tiles 0 to 2, three in
    // all, with the outer two cut by the clip.
    const int firstX = int(std::floor(offset.x)), lastX = int(std::ceil(offset.x + repeats.x)) - 1;
    const int firstY = int(std::floor(offset.y)), lastY = int(std::ceil(offset.y + repeats.y)) - 1;
    // Past the limit nothing is painted at all, not just the surplus tiles.
    if (lastX - firstX >= kMostTilesPerAxis || lastY - firstY >= kMostTilesPerAxis) return;

    const Bounds area = bounds();
    // World y points up and painter y down, so the top-left corner takes the largest world y. The
    // early returns all come before the clip is set, so none of them can skip the reset at the
    // end.
    const Vector2 topLeft = view.WorldToPainter({area.min().x, area.max().y});
    const Vector2 bottomRight = view.WorldToPainter({area.max().x, area.min().y});
    painter.SetClip(topLeft, bottomRight - topLeft);
    const float degrees = affine.degrees();
    const bool mirrored = affine.mirrored();
    const Vector2 tilePixels = tile * affine.scale() * pixelsPerUnit;
    for (int ty = firstY; ty <= lastY; ++ty) {
        for (int tx = firstX; tx <= lastX; ++tx) {
            // Finds the tile's centre from the rectangle's lower-left corner; the 0.5 moves from
            // the tile's corner to its middle. With width 4, 2 repeats and offset 0.25, tile 0 is
            // centred at -2 + 0.25 * 2 = -1.5. A growing offset moves the tiles left and down in
            // the local frame.
            const Vector2 local = -size * 0.5f + (Vector2(float(tx), float(ty)) - offset + 0.5f) * tile;
            const Vector2 center = view.WorldToPainter(affine.Apply(local));
            sprite.Paint(painter, center, tilePixels, degrees, tint, false, mirrored);
        }
    }
    painter.SetClip({0, 0}, {0, 0});
}

Component* TiledSpriteRenderer::CopyTo(GameObject& target) const {
    auto* copy = target.AddComponent<TiledSpriteRenderer>();
    CopyRendererSettings(*copy);
    copy->sprite = sprite;
    copy->size = size;
    copy->color = color;
    // Carries over the current texture offset too, so the copy starts at the same scroll position.
    copy->material = material;
    return copy;
}

}  // namespace engine
