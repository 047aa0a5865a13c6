#pragma once
// Turns shapes and strips into triangles for painters that fill triangles (the SDL renderer).
// Shapes are built in unit space (-0.5..0.5, y up) and then placed on the screen (pixels, y down).
#include <vector>

#include "platform/core/Types.h"
#include "platform/render/Painter.h"

namespace engine {

struct ColoredVertex {
    Vector2 position;
    Color color;
};

class ShapeMesh {
public:
    // The outline, counter-clockwise in unit space; `pixelSize` sets how finely curves are cut.
    static std::vector<Vector2> Outline(const ShapeStyle& style, Vector2 pixelSize);
    // Triangles (three points each) covering a simple polygon, convex or not, either winding.
    static std::vector<Vector2> Triangulate(const std::vector<Vector2>& outline);
    // The whole shape as unit-space triangles, laid out for drawing turned `screenDegrees`.
    static std::vector<Vector2> Fill(const ShapeStyle& style, Vector2 pixelSize, float screenDegrees = 0.f);
    // The part of the shape shown at `amount` (0..1) of a fill method (see FillMethod). Origins:
    // Horizontal/Vertical: FillOrigin::LeftOrBottom or RightOrTop. Radial fills sweep clockwise:
    // Radial90 about a corner, 0..3 = bottom-left, top-left, top-right, bottom-right;
    // Radial180 about an edge's middle, 0..3 = bottom, left, top, right;
    // Radial360 about the centre, starting 0..3 = bottom, right, top, left.
    static std::vector<Vector2> FillPart(const ShapeStyle& style, Vector2 pixelSize, int fillMethod, int fillOrigin,
                                         float amount);
    // Unit space to screen pixels: mirrored, stretched to `size`, turned `degrees` counter-clockwise.
    static void PlaceOnScreen(std::vector<Vector2>& points, Vector2 center, Vector2 size, float degrees, bool flipX,
                              bool flipY);
    // Triangles of a strip through screen points with a width and colour at each point.
    static std::vector<ColoredVertex> Strip(const std::vector<Vector2>& points, const std::vector<float>& widths,
                                            const std::vector<Color>& colors);
};

}  // namespace engine
