/*
 * Paints a sprite into its frame's placement, choosing the painter call by the kind of sprite. An
 * empty placement, a fully transparent tint or a Filled image at zero paints nothing. Amounts
 * between 0 and 1 cut only plain rectangles and shapes; emoji and text are then drawn whole.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::Paint(Painter& painter, const UiFrame& frame, float screenHeight) const {
    const UiFrame::Placement place = frame.Place();
    if (place.size.x <= 0 || place.size.y <= 0) return;
    const Vector2 center = ToPainter(place.center, screenHeight);
    const Color tint = paintedColor() * sprite.color;
    if (tint.a <= 0) return;
    const bool filled = type == ImageType::Filled;
    // Out-of-range amounts are legal: 1.4 counts as 1 and -0.2 as 0.
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (filled && amount <= 0) return;

    switch (sprite.kind) {
        case SpriteKind::None:
        case SpriteKind::Shape: {
            // Built once and shared by all images without a sprite.
            static const ShapeStyle plainRectangle;
            const ShapeStyle& style = sprite.kind == SpriteKind::Shape ? sprite.shape : plainRectangle;
            if (filled && amount < 1)
                painter.FillShapePart(style, center, place.size, place.degrees, tint, fillMethod, fillOrigin, amount);
            else
                painter.FillShape(style, center, place.size, place.degrees, tint, false, place.mirrored);
            break;
        }
        case SpriteKind::Emoji:
            painter.DrawEmoji(sprite.text, center, place.size, place.degrees, tint, false, place.mirrored);
            break;
        case SpriteKind::Text:
            // One line per box height share, like a text sprite in the world.
            painter.DrawText(sprite.text, center, place.size, place.degrees, place.size.y / float(sprite.lineCount()),
                             tint, TextAlign::MiddleCenter);
            break;
    }
}

}  // namespace engine
