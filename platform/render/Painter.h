#pragma once
// The drawing surface every visible thing paints through, in screen pixels (origin top-left, y down).
// Backends: the SDL renderer of the window, an offscreen software target, or nothing at all.
#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace engine {

enum class ShapeKind { Rectangle, RoundedRectangle, Circle, Triangle, Polygon };

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rectangle;
    // Rounded rectangle corner radius as a fraction of the smaller side (0..0.5).
    float cornerRadius = 0.2f;
    // Polygon outline in unit space (-0.5..0.5 on both axes, y up), convex or not.
    std::vector<Vector2> points;
};

class Painter {
public:
    virtual ~Painter() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(Color color) = 0;
    // A filled shape centred at `center`, `size` pixels wide and high, turned `degrees` counter-clockwise.
    virtual void FillShape(const ShapeStyle& style, Vector2 center, Vector2 size, float degrees, Color color,
                           bool flipX = false, bool flipY = false) = 0;
    // A shape filled only in part: horizontally/vertically from one side, or radially, by `amount` 0..1.
    virtual void FillShapePart(const ShapeStyle& style, Vector2 center, Vector2 size, float degrees, Color color,
                               int fillMethod, int fillOrigin, float amount) = 0;
    // Text laid out in a box; several lines split at '\n'; `pixelSize` is the font height
    // (the em size: a line takes about 1.17 times it).
    virtual void DrawText(const std::string& utf8, Vector2 center, Vector2 box, float degrees, float pixelSize,
                          Color color, TextAlign align) = 0;
    // One colour emoji glyph (or any UTF-8 cluster the emoji font has) scaled to `size` pixels, tinted.
    virtual void DrawEmoji(const std::string& utf8, Vector2 center, Vector2 size, float degrees, Color tint,
                           bool flipX = false, bool flipY = false) = 0;
    // A strip through points with a width and colour per point (trails and lines).
    virtual void DrawStrip(const std::vector<Vector2>& points, const std::vector<float>& widths,
                           const std::vector<Color>& colors) = 0;
    // Text size in pixels at a font height, for layouts.
    virtual Vector2 MeasureText(const std::string& utf8, float pixelSize) const = 0;
    // Clipping to a screen rectangle (scroll views); an empty size turns it off.
    virtual void SetClip(Vector2 topLeft, Vector2 size) = 0;
    // The current frame as RGBA8 rows, top row first; empty when the backend keeps no pixels.
    virtual std::vector<unsigned char> ReadPixels() const = 0;
};

// Fill methods and origins for FillShapePart.
namespace FillMethod {
constexpr int Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4;
}
// Radial fills sweep clockwise; their origins number the corners (Radial90: bottom-left, top-left,
// top-right, bottom-right), edges (Radial180: bottom, left, top, right) or start (Radial360: bottom,
// right, top, left) from 0 to 3.
namespace FillOrigin {
constexpr int LeftOrBottom = 0, RightOrTop = 1;
}

}  // namespace engine
