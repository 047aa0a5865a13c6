#pragma once
// A picture a renderer shows: a filled shape, a line of text or one colour emoji glyph,
// with its natural size in world units and a pivot. A plain value: copy it, compare it, swap it.
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/render/Painter.h"

namespace engine {

enum class SpriteKind { None, Shape, Text, Emoji };

struct Sprite {
    SpriteKind kind = SpriteKind::None;
    // For debugging and for games that tell pictures apart by name.
    std::string name;
    // The shape's outline (kind Shape).
    ShapeStyle shape;
    // UTF-8 text (kind Text) or emoji cluster (kind Emoji).
    std::string text;
    // The picture's own colour; the renderer's colour multiplies it.
    Color color = Color::white();
    // Natural size in world units.
    Vector2 size{1, 1};
    // The point the transform sits on, as a fraction of the size from the lower-left corner.
    Vector2 pivot{0.5f, 0.5f};

    static Sprite Shape(ShapeKind kind, Vector2 size = {1, 1}, Color color = Color::white());
    static Sprite Shape(const ShapeStyle& style, Vector2 size = {1, 1}, Color color = Color::white());
    static Sprite RoundedRectangle(Vector2 size, float cornerRadius, Color color = Color::white());
    // Outline in unit space (-0.5..0.5, y up), stretched over `size`.
    static Sprite Polygon(std::vector<Vector2> unitPoints, Vector2 size = {1, 1}, Color color = Color::white());
    // One glyph of the emoji font, drawn `size` world units high and wide.
    static Sprite Emoji(const std::string& utf8, float size = 1.f);
    // Text centred in a box of `size` world units; the font height is the box height per line.
    static Sprite Text(const std::string& utf8, Vector2 size = {1, 1}, Color color = Color::white());

    bool empty() const { return kind == SpriteKind::None; }
    // Number of lines of a text sprite (at least one).
    int lineCount() const;
    // Paints the picture centred at a painter point, `pixels` wide and high; `mirrorY` turns it upside
    // down (text, which cannot be mirrored, is turned half round instead so it still reads).
    void Paint(Painter& painter, Vector2 center, Vector2 pixels, float degrees, Color tint, bool flipX,
               bool mirrorY) const;
    // The picture's rectangle relative to the pivot, in world units before scale: lower-left and size.
    Vector2 localMin() const { return -pivot * size; }
    Vector2 localCenter() const { return (Vector2(0.5f, 0.5f) - pivot) * size; }

    bool operator==(const Sprite& other) const;
};

}  // namespace engine
