/*
 * Turns shape styles into triangles and colour strips for drawing. Outline gives the border in a
 * unit square around the origin with y pointing up; Fill cuts it into triangles, and FillPart
 * clips those to a band or to wedges for partly filled shapes. PlaceOnScreen then scales, turns
 * and moves such points to screen pixels, where y points down. The pixel size passed to the
 * earlier steps sets how finely curves are divided and how corners are rounded; it does not scale
 * the result. Strip is separate and builds a ribbon along a path.
 */
#include "platform/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace engine {
namespace {

// Positive when b lies counter-clockwise from a with y up; the orientation tests below rest on
// this sign.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Positive for a counter-clockwise polygon, negative for a clockwise one.
float SignedArea(const std::vector<Vector2>& polygon) {
    float area = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) area += Cross(polygon[i], polygon[(i + 1) % n]);
    return area * 0.5f;
}

// Enough segments that an arc of this radius in pixels strays less than a pixel from a true curve.
int SegmentsFor(float radiusPixels, float sweepDegrees, int least, int most) {
    constexpr float kLargestStrayPixels = 0.4f;
    // Radii this small need no more than the least count, and leaving here also keeps the acos
    // argument below within its range.
    if (radiusPixels <= kLargestStrayPixels) return least;
    // The angle whose chord strays exactly the allowed distance from the arc. For a radius of 50,
    // acos(0.992) * 2 is about 0.253 radians, so a full circle takes 25 segments. Where `most`
    // cuts the count, the stray may be larger.
    const float step = 2.f * std::acos(1.f - kLargestStrayPixels / radiusPixels);
    return std::clamp(int(std::ceil(sweepDegrees * Mathf::Deg2Rad / step)), least, most);
}

void AddArc(std::vector<Vector2>& out, Vector2 center, Vector2 radius, float fromDegrees, float toDegrees,
            int segments) {
    // Both ends are included, so this adds segments + 1 points.
    for (int i = 0; i <= segments; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * float(i) / float(segments)) * Mathf::Deg2Rad;
        out.push_back(center + Vector2(std::cos(a) * radius.x, std::sin(a) * radius.y));
    }
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Needs a counter-clockwise triangle; points exactly on an edge count as inside.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Keeps the part of a convex polygon on the left of the directed line a->b.
std::vector<Vector2> ClipToLeftOf(const std::vector<Vector2>& polygon, Vector2 a, Vector2 b) {
    std::vector<Vector2> kept;
    const Vector2 edge = b - a;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vector2 p = polygon[i], q = polygon[(i + 1) % n];
        const float sp = Cross(edge, p - a), sq = Cross(edge, q - a);
        if (sp >= 0) kept.push_back(p);
        // The edge p-q crosses the line, at a share of its length given by the two signed
        // distances: 3 and -1 put the crossing at 3 / 4 of the way. The signs differ here, so the
        // divisor is never zero.
        if ((sp >= 0) != (sq >= 0)) kept.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    return kept;
}

// Appends the triangles of `triangles` that lie inside the convex counter-clockwise `region`.
void AppendClipped(std::vector<Vector2>& out, const std::vector<Vector2>& triangles,
                   const std::vector<Vector2>& region) {
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        std::vector<Vector2> clipped{triangles[t], triangles[t + 1], triangles[t + 2]};
        // Each side of the region trims what the previous sides left, and the loop stops once
        // fewer than three points remain. This works only while the region is convex and
        // counter-clockwise, since the left of each side must be its inside.
        for (size_t i = 0, n = region.size(); i < n && clipped.size() >= 3; ++i)
            clipped = ClipToLeftOf(clipped, region[i], region[(i + 1) % n]);
        // A triangle clipped by a convex region stays convex, so a fan from its first point covers
        // it.
        for (size_t i = 1; i + 1 < clipped.size(); ++i) out.insert(out.end(), {clipped[0], clipped[i], clipped[i + 1]});
    }
}

// Where a radial fill turns about, and the direction (degrees) it starts from.
void RadialStart(int method, int origin, Vector2& center, float& startDegrees) {
    // Wraps any origin, negative ones included, into 0 to 3: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        static const Vector2 corners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
        center = corners[origin];
        // The sweep runs clockwise from here, so origin 0 at the bottom-left corner starts
        // straight up at 90 degrees and ends pointing right at 0.
        startDegrees = 90.f - 90.f * float(origin);
    } else if (method == FillMethod::Radial180) {
        static const Vector2 edges[4] = {{0, -0.5f}, {-0.5f, 0}, {0, 0.5f}, {0.5f, 0}};
        center = edges[origin];
        startDegrees = 180.f - 90.f * float(origin);
    } else {
        center = {0, 0};
        startDegrees = -90.f + 90.f * float(origin);
    }
}

}  // namespace

std::vector<Vector2> ShapeMesh::Outline(const ShapeStyle& style, Vector2 pixelSize) {
    std::vector<Vector2> outline;
    switch (style.kind) {
        case ShapeKind::Rectangle:
            outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
            break;
        case ShapeKind::RoundedRectangle: {
            const float w = std::max(pixelSize.x, 1e-3f), h = std::max(pixelSize.y, 1e-3f);
            const float radiusPixels = std::clamp(style.cornerRadius, 0.f, 0.5f) * std::min(w, h);
            if (radiusPixels <= 0.f) return Outline(ShapeStyle{}, pixelSize);
            // The radius is divided by each side separately so that corners stay round on screen:
            // 20 pixels on a 200 by 100 shape become {0.1, 0.2} in unit space.
            const Vector2 r{radiusPixels / w, radiusPixels / h};
            const int segments = SegmentsFor(radiusPixels, 90.f, 2, 24);
            AddArc(outline, {0.5f - r.x, -0.5f + r.y}, r, -90, 0, segments);
            AddArc(outline, {0.5f - r.x, 0.5f - r.y}, r, 0, 90, segments);
            AddArc(outline, {-0.5f + r.x, 0.5f - r.y}, r, 90, 180, segments);
            AddArc(outline, {-0.5f + r.x, -0.5f + r.y}, r, 180, 270, segments);
            // Corners that meet (a radius of half the side) leave repeated points.
            outline.erase(std::unique(outline.begin(), outline.end(),
                                      [](Vector2 a, Vector2 b) { return glm::length(a - b) < 1e-6f; }),
                          outline.end());
            break;
        }
        case ShapeKind::Circle: {
            // The longer side decides the count, so a stretched circle stays smooth along its
            // larger radius.
            const int segments = SegmentsFor(std::max(pixelSize.x, pixelSize.y) * 0.5f, 360.f, 12, 128);
            AddArc(outline, {0, 0}, {0.5f, 0.5f}, 0, 360, segments);
            // The point at 360 degrees repeats the one at 0.
            outline.pop_back();
            break;
        }
        case ShapeKind::Triangle:
            outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.f, 0.5f}};
            break;
        case ShapeKind::Polygon:
            outline = style.points;
            if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
            break;
    }
    return outline;
}

std::vector<Vector2> ShapeMesh::Triangulate(const std::vector<Vector2>& outline) {
    std::vector<Vector2> polygon;
    for (Vector2 p : outline)
        if (polygon.empty() || glm::length(p - polygon.back()) > 1e-7f) polygon.push_back(p);
    while (polygon.size() > 1 && glm::length(polygon.front() - polygon.back()) <= 1e-7f) polygon.pop_back();
    std::vector<Vector2> triangles;
    if (polygon.size() < 3) return triangles;
    // The ear test below takes a positive turn as a convex corner, which holds only for
    // counter-clockwise order.
    if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());

    // Ear clipping: cut off convex corners that hold no other vertex until a triangle is left.
    while (polygon.size() > 3) {
        const size_t n = polygon.size();
        bool cut = false;
        // After each cut the search starts again from the first corner, because removing a vertex
        // changes its neighbours' corners. In the worst case the work grows with the cube of the
        // vertex count.
        for (size_t i = 0; i < n && !cut; ++i) {
            const Vector2 a = polygon[(i + n - 1) % n], b = polygon[i], c = polygon[(i + 1) % n];
            const float turn = Cross(b - a, c - b);
            if (turn < 0) continue;
            if (turn == 0) {  // a straight corner adds nothing
                polygon.erase(polygon.begin() + long(i));
                cut = true;
                break;
            }
            bool holdsVertex = false;
            for (size_t j = 0; j < n && !holdsVertex; ++j) {
                // The ear's own three corners lie on its border and would otherwise count as held
                // vertices.
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                holdsVertex = InsideTriangle(polygon[j], a, b, c);
            }
            if (holdsVertex) continue;
            triangles.insert(triangles.end(), {a, b, c});
            polygon.erase(polygon.begin() + long(i));
            cut = true;
        }
        if (!cut) break;  // a self-crossing outline: fan what is left
    }
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
        triangles.insert(triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
    return triangles;
}

std::vector<Vector2> ShapeMesh::Fill(const ShapeStyle& style, Vector2 pixelSize, float screenDegrees) {
    std::vector<Vector2> outline = Outline(style, pixelSize);
    if (style.kind == ShapeKind::Polygon) return Triangulate(outline);
    // Every other shape is convex. Triangles zig-zag across it in bands level on the screen rather than
    // fan out from one corner: software rasterisers visit each triangle's bounding box, and long thin
    // or slanted triangles waste most of it.
    std::vector<Vector2> triangles;
    if (outline.size() < 3) return triangles;
    if (outline.size() <= 4) {
        for (size_t i = 1; i + 1 < outline.size(); ++i)
            triangles.insert(triangles.end(), {outline[0], outline[i], outline[i + 1]});
        return triangles;
    }
    const float radians = screenDegrees * Mathf::Deg2Rad;
    const Vector2 screenUp{std::sin(radians), std::cos(radians)};  // unit-space direction that ends up on top
    // Start from the edge nearest the top of the screen, its two ends walking down either side.
    const size_t n = outline.size();
    size_t topEdgeEnd = 0;
    float highest = -Mathf::Infinity;
    for (size_t i = 0; i < n; ++i) {
        // The sum of both ends is twice the height of the edge's midpoint, which is enough for
        // comparing. Scaling by the pixel size first matters for stretched shapes, whose highest
        // edge may differ from that in unit space.
        const float height = Vec2::Dot((outline[(i + n - 1) % n] + outline[i]) * pixelSize, screenUp);
        if (height > highest) {
            highest = height;
            topEdgeEnd = i;
        }
    }
    // Afterwards the top edge joins the last point to the first, so the two indices below start at
    // its two ends.
    std::rotate(outline.begin(), outline.begin() + long(topEdgeEnd), outline.end());
    size_t left = 0, right = outline.size() - 1;
    // Six points 0 to 5 give (0,1,5), (1,4,5), (1,2,4) and (2,3,4): each triangle shares an edge
    // with the one before, and all stay counter-clockwise.
    for (bool fromLeft = true; right - left >= 2; fromLeft = !fromLeft) {
        if (fromLeft) {
            triangles.insert(triangles.end(), {outline[left], outline[left + 1], outline[right]});
            ++left;
        } else {
            triangles.insert(triangles.end(), {outline[left], outline[right - 1], outline[right]});
            --right;
        }
    }
    return triangles;
}

std::vector<Vector2> ShapeMesh::FillPart(const ShapeStyle& style, Vector2 pixelSize, int fillMethod, int fillOrigin,
                                         float amount) {
    amount = Mathf::Clamp01(amount);
    std::vector<Vector2> whole = Fill(style, pixelSize);
    if (amount >= 1.f) return whole;
    std::vector<Vector2> part;
    if (amount <= 0.f) return part;

    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        // The side that is not cut stays at -1 or 1, beyond the unit square. An amount of 0.25
        // keeps -1 to -0.25 from the start, or 0.25 to 1 from the other end.
        const bool fromStart = fillOrigin != FillOrigin::RightOrTop;
        float lo = -1.f, hi = 1.f;
        (fromStart ? hi : lo) = fromStart ? -0.5f + amount : 0.5f - amount;
        const std::vector<Vector2> band = fillMethod == FillMethod::Horizontal
                                              ? std::vector<Vector2>{{lo, -1}, {hi, -1}, {hi, 1}, {lo, 1}}
                                              : std::vector<Vector2>{{-1, lo}, {1, lo}, {1, hi}, {-1, hi}};
        AppendClipped(part, whole, band);
        return part;
    }

    Vector2 center;
    float start;
    RadialStart(fillMethod, fillOrigin, center, start);
    const float fullSweep = fillMethod == FillMethod::Radial90 ? 90.f : fillMethod == FillMethod::Radial180 ? 180.f : 360.f;
    // An amount of 0.6 over a full turn sweeps 216 degrees, drawn as three wedges of 72. The small
    // subtraction below stops rounding just above a multiple of 90 from adding another wedge.
    const float sweep = fullSweep * amount;
    // Wedges of at most 90 degrees are convex; their far side lies well outside the unit square.
    const int wedges = std::max(1, int(std::ceil(sweep / 90.f - 1e-4f)));
    const float reach = 4.f;
    for (int w = 0; w < wedges; ++w) {
        const float from = (start - sweep * float(w) / float(wedges)) * Mathf::Deg2Rad;
        const float to = (start - sweep * float(w + 1) / float(wedges)) * Mathf::Deg2Rad;
        // Angles fall as the sweep goes on, so `to` is listed before `from` to keep the wedge
        // counter-clockwise for clipping.
        const std::vector<Vector2> wedge{center, center + reach * Vector2(std::cos(to), std::sin(to)),
                                         center + reach * Vector2(std::cos(from), std::sin(from))};
        AppendClipped(part, whole, wedge);
    }
    return part;
}

void ShapeMesh::PlaceOnScreen(std::vector<Vector2>& points, Vector2 center, Vector2 size, float degrees, bool flipX,
                              bool flipY) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    // Mirroring happens before turning, so it acts along the shape's own axes, not the screen's.
    const Vector2 scale{flipX ? -size.x : size.x, flipY ? -size.y : size.y};
    for (Vector2& p : points) {
        const Vector2 local = p * scale;
        const Vector2 turned{local.x * c - local.y * s, local.x * s + local.y * c};
        // Subtracting y turns the upward axis into the screen's downward one: a point 50 to the
        // right, turned 90 degrees, lands 50 pixels above the centre.
        p = {center.x + turned.x, center.y - turned.y};
    }
}

std::vector<ColoredVertex> ShapeMesh::Strip(const std::vector<Vector2>& points, const std::vector<float>& widths,
                                            const std::vector<Color>& colors) {
    std::vector<ColoredVertex> vertices;
    const size_t n = points.size();
    if (n < 2) return vertices;
    // Lists shorter than the path repeat their last entry; empty ones mean width 1 and white.
    auto widthAt = [&](size_t i) { return widths.empty() ? 1.f : widths[std::min(i, widths.size() - 1)]; };
    auto colorAt = [&](size_t i) { return colors.empty() ? Color::white() : colors[std::min(i, colors.size() - 1)]; };

    // Direction through each point: the mean of the segments on either side, skipping repeated points.
    std::vector<Vector2> normals(n, Vector2(0, 0));
    Vector2 lastDirection{1, 0};
    for (size_t i = 0; i < n; ++i) {
        Vector2 direction{0, 0};
        if (i + 1 < n) direction += points[i + 1] - points[i];
        if (i > 0) direction += points[i] - points[i - 1];
        const float length = glm::length(direction);
        // Where the neighbouring segments cancel out or have no length, the previous direction
        // stays in use, which avoids dividing by zero. Before any usable direction is found, it
        // points right.
        if (length > 1e-6f) lastDirection = direction / length;
        normals[i] = {-lastDirection.y, lastDirection.x};
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vector2 a = points[i], b = points[i + 1];
        const Vector2 na = normals[i] * (widthAt(i) * 0.5f), nb = normals[i + 1] * (widthAt(i + 1) * 0.5f);
        const Color ca = colorAt(i), cb = colorAt(i + 1);
        // Two triangles per segment. Neighbouring segments use the same pair of points at their
        // shared joint, so the ribbon has no gaps at bends.
        vertices.insert(vertices.end(), {{a + na, ca}, {a - na, ca}, {b + nb, cb}, {a - na, ca}, {b - nb, cb}, {b + nb, cb}});
    }
    return vertices;
}

}  // namespace engine
