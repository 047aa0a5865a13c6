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

int Sprite::lineCount() const { return 1 + int(std::count(text.begin(), text.end(), '\n')); }

bool Sprite::operator==(const Sprite& other) const {
    return kind == other.kind && name == other.name && text == other.text && color == other.color &&
           size == other.size && pivot == other.pivot && shape.kind == other.shape.kind &&
           shape.cornerRadius == other.shape.cornerRadius && shape.points == other.shape.points;
}

}  // namespace engine
