/*
 * Turns a size and an offset into one Box2D polygon. The corners are mapped one by one before the
 * polygon is made, so scale, rotation and shear in the map all reach the shape.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/physics/Affine2D.h"
#include "platform/physics/ConvexOutline.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    // Negative sizes are stored as magnitudes, so the corners below keep their counter-clockwise
    // order before mapping.
    size_ = {std::fabs(size.x), std::fabs(size.y)};
    GeometryChanged();
}

void BoxCollider2D::BuildShapes(const detail::Affine2D& toSpace, float skinRadius, detail::ShapeList& out) const {
    const Vector2 half = size_ * 0.5f, center = offset();
    const Vector2 corners[4] = {toSpace.Apply(center + Vector2(-half.x, -half.y)),
                                toSpace.Apply(center + Vector2(half.x, -half.y)),
                                toSpace.Apply(center + Vector2(half.x, half.y)),
                                toSpace.Apply(center + Vector2(-half.x, half.y))};
    b2PolygonShape polygon;
    // A box squashed to nothing (a zero scale) has no shape until it grows again.
    if (detail::MakeB2Polygon(corners, skinRadius, polygon)) out.emplace_back(polygon);
}

}  // namespace engine
