/*
 * Measures a block of text, positions it by its alignment and draws it or reports its bounds.
 * BlockSize gives the size in world units after scale, BlockCenter turns that into an offset from
 * the transform, and the offset is then rotated about the transform's origin. bounds() and Draw()
 * repeat these steps separately and must stay in step, or the bounds will no longer match the
 * drawn text.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/core/Affine2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace engine {
namespace {

// Without a painter to measure, a line is taken as half a line height per character.
Vector2 EstimateBlock(const std::string& text) {
    // Counts in characters and lines: "ab\ncde" has a longest line of 3 and 2 lines, giving 1.5 by
    // 2, which the caller multiplies by the line height. Empty text still counts as one line.
    int lines = 1, longest = 0, current = 0;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else if ((ch & 0xC0) != 0x80) {  // count code points, not bytes
            longest = std::max(longest, ++current);
        }
    }
    return {0.5f * float(longest), float(lines)};
}

// Column and Row rely on the alignment values running row by row from the top, three to a row,
// left to right.
int Column(TextAlign align) { return int(align) % 3; }
int Row(TextAlign align) { return int(align) / 3; }

}  // namespace

Vector2 TextMesh::BlockSize(const Painter* painter, float pixelsPerUnit) const {
    const Affine2D affine = Affine2D::Of(transform());
    // Only the vertical scale sets the text size; a horizontal stretch does not widen the letters.
    const float lineHeight = size * affine.scale().y;
    if (painter && pixelsPerUnit > 0.f && lineHeight > 0.f) {
        const Vector2 pixels = painter->MeasureText(text, lineHeight * pixelsPerUnit);
        // The font is measured in pixels at its drawn size and converted back to world units. A
        // measured width of zero falls through to the estimate.
        if (pixels.x > 0.f) return pixels / pixelsPerUnit;
    }
    return EstimateBlock(text) * lineHeight;
}

// The block's centre relative to the transform, in the text's own unturned frame (y up).
Vector2 TextMesh::BlockCenter(Vector2 block) const {
    // The shifts move the centre away from the anchored side: a 4 by 2 block aligned UpperLeft is
    // centred at (2, -1), which puts its top-left corner on the transform.
    static const float columnShift[3] = {0.5f, 0.f, -0.5f};
    static const float rowShift[3] = {-0.5f, 0.f, 0.5f};
    return {columnShift[Column(alignment)] * block.x, rowShift[Row(alignment)] * block.y};
}

Bounds TextMesh::bounds() const {
    const Affine2D affine = Affine2D::Of(transform());
    const float z = transform().position().z;
    const Painter* painter = Graphics::painter();
    const Camera* camera = Camera::main();
    // Bounds have no view passed in, so the main camera supplies the scale. Without a painter or a
    // camera it is 0, which makes BlockSize use its estimate.
    const float pixelsPerUnit =
        painter && camera ? camera->ViewFor({float(painter->width()), float(painter->height())}).pixelsPerUnit() : 0.f;
    const Vector2 block = BlockSize(painter, pixelsPerUnit);
    const Vector2 center = BlockCenter(block);
    const float degrees = affine.mirrored() ? affine.degrees() + 180.f : affine.degrees();
    Bounds box({affine.origin.x, affine.origin.y, z}, {0, 0, 0});
    bool first = true;
    for (Vector2 corner : {Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f)}) {
        // The block already includes the scale, so the corner is only rotated and moved;
        // affine.Apply would scale it a second time.
        const Vector2 world = affine.origin + Vec2::Rotate(center + corner * block, degrees);
        if (first) box = Bounds({world.x, world.y, z}, {0, 0, 0});
        else box.Encapsulate({world.x, world.y, z});
        first = false;
    }
    return box;
}

void TextMesh::Draw(Painter& painter, const CameraView& view) const {
    if (text.empty() || color.a <= 0.f) return;
    const Affine2D affine = Affine2D::Of(transform());
    const float pixelsPerUnit = view.pixelsPerUnit();
    const float pixelSize = size * affine.scale().y * pixelsPerUnit;
    if (pixelSize <= 0.f) return;
    const Vector2 block = BlockSize(&painter, pixelsPerUnit);
    // Text cannot be mirrored; a mirrored transform shows it the right way round.
    const float degrees = affine.mirrored() ? affine.degrees() + 180.f : affine.degrees();
    const Vector2 center = affine.origin + Vec2::Rotate(BlockCenter(block), degrees);
    painter.DrawText(text, view.WorldToPainter(center), block * pixelsPerUnit, degrees, pixelSize, color, alignment);
}

Component* TextMesh::CopyTo(GameObject& target) const {
    auto* copy = target.AddComponent<TextMesh>();
    CopyRendererSettings(*copy);
    copy->text = text;
    copy->size = size;
    copy->color = color;
    copy->alignment = alignment;
    return copy;
}

}  // namespace engine
