/*
 * Builds sprites of each kind and hands them to the painter call that suits the kind. The
 * factories fill in only the fields their kind needs and leave the rest at their defaults, so a
 * new sprite has a centred pivot. Paint works purely in painter units: position, size, rotation
 * and the final tint come from the caller, and the sprite's own size, pivot and colour are not
 * applied there.
 */
#include "platform/render/Sprite.h"

#include <algorithm>

namespace engine {

Sprite Sprite::Shape(ShapeKind kind, Vector2 size, Color color) {
    ShapeStyle style;
    style.kind = kind;
    return Shape(style, size, color);
}

Sprite Sprite::Shape(const ShapeStyle& style, Vector2 size, Color color) {
    Sprite sprite;
    sprite.kind = SpriteKind::Shape;
    sprite.shape = style;
    sprite.size = size;
    sprite.color = color;
    return sprite;
}

Sprite Sprite::RoundedRectangle(Vector2 size, float cornerRadius, Color color) {
    ShapeStyle style;
    style.kind = ShapeKind::RoundedRectangle;
    style.cornerRadius = cornerRadius;
    return Shape(style, size, color);
}

Sprite Sprite::Polygon(std::vector<Vector2> unitPoints, Vector2 size, Color color) {
    ShapeStyle style;
    style.kind = ShapeKind::Polygon;
    style.points = std::move(unitPoints);
    return Shape(style, size, color);
}

Sprite Sprite::Emoji(const std::string& utf8, float size) {
    Sprite sprite;
    sprite.kind = SpriteKind::Emoji;
    sprite.name = utf8;
    sprite.text = utf8;
    sprite.size = {size, size};
    return sprite;
}

Sprite Sprite::Text(const std::string& utf8, Vector2 size, Color color) {
    Sprite sprite;
    sprite.kind = SpriteKind::Text;
    sprite.text = utf8;
    sprite.size = size;
    sprite.color = color;
    return sprite;
}

// Never less than 1, even for empty text, so Paint can divide by it. A trailing line break counts
// as one more line.
int Sprite::lineCount() const { return 1 + int(std::count(text.begin(), text.end(), '\n')); }

// The name counts too: two sprites that look alike but are named differently are not equal.
bool Sprite::operator==(const Sprite& other) const {
    return kind == other.kind && name == other.name && text == other.text && color == other.color &&
           size == other.size && pivot == other.pivot && shape.kind == other.shape.kind &&
           shape.cornerRadius == other.shape.cornerRadius && shape.points == other.shape.points;
}

void Sprite::Paint(Painter& painter, Vector2 center, Vector2 pixels, float degrees, Color tint, bool flipX,
                   bool mirrorY) const {
    switch (kind) {
        case SpriteKind::Shape:
            painter.FillShape(shape, center, pixels, degrees, tint, flipX, mirrorY);
            break;
        case SpriteKind::Emoji:
            painter.DrawEmoji(text, center, pixels, degrees, tint, flipX, mirrorY);
            break;
        case SpriteKind::Text:
            // The font height is the box height shared among the lines: a box 60 pixels high with
            // 3 lines gives 20. flipX has no effect on text.
            painter.DrawText(text, center, pixels, mirrorY ? degrees + 180.f : degrees,
                             pixels.y / float(lineCount()), tint, TextAlign::MiddleCenter);
            break;
        case SpriteKind::None:
            break;
    }
}

}  // namespace engine
