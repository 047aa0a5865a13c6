#pragma once
// Polygon outlines for Box2D: checks of user-given points, convex hulls and hulls fitted to a picture's outline.
#include <box2d/box2d.h>

#include <span>
#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace engine::detail {

// Points closer than this are one point to Box2D (it welds them).
inline constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// Smallest polygon area Box2D accepts without tripping its centroid check, with a margin.
inline constexpr float kMinPolygonArea = 1e-5f;

// Empty when the points make a polygon: 3..8 distinct points, not all on one line; otherwise why not.
std::string CheckPolygonPoints(std::span<const Vector2> points);
// Convex hull, counter-clockwise, without duplicate or collinear points.
std::vector<Vector2> ConvexHull(std::span<const Vector2> points);
// The hull of the points cut down to at most maxVertices corners, dropping the corners that add least area.
std::vector<Vector2> FitConvexOutline(std::span<const Vector2> points, int maxVertices = b2_maxPolygonVertices);
// A Box2D polygon (hull of the points, skin radius as given); false when Box2D would reject it.
bool MakeB2Polygon(std::span<const Vector2> points, float skinRadius, b2PolygonShape& out);
float PolygonArea(std::span<const Vector2> counterClockwise);

}  // namespace engine::detail
