/*
 * Builds one Box2D circle from a radius and an offset, using the longest mapped axis so it stays
 * round.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/physics/Affine2D.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    GeometryChanged();
}

void CircleCollider2D::BuildShapes(const detail::Affine2D& toSpace, float, detail::ShapeList& out) const {
    const float radius = radius_ * toSpace.MaxAxisLength();
    const Vector2 center = toSpace.Apply(offset());
    // The negated comparison also catches a NaN radius. A zero radius or a center that is not
    // finite adds no shape.
    if (!(radius > 0.f) || !std::isfinite(radius) || !detail::IsFinite(center)) return;
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p = detail::ToB2(center);
    out.emplace_back(circle);
}

}  // namespace engine
