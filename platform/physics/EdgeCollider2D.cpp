/*
 * Keeps an open line of local points and turns each neighbouring pair into one Box2D edge.
 * SetPoints checks a new line in full before storing it, then calls GeometryChanged. BuildShapes
 * adds the offset and transform as it reads, so points_ stays in local units.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/ConvexOutline.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.f}, {0.5f, 0.f}} {}

bool EdgeCollider2D::SetPoints(const std::vector<Vector2>& points) {
    if (points.size() < 2) {
        Log::Error("EdgeCollider2D on '" + gameObject().name + "': a line needs at least 2 points");
        return false;
    }
    for (Vector2 p : points) {
        if (!detail::IsFinite(p)) {
            Log::Error("EdgeCollider2D on '" + gameObject().name + "': a point is not a finite number");
            return false;
        }
    }
    points_ = points;
    GeometryChanged();
    return true;
}

void EdgeCollider2D::BuildShapes(const detail::Affine2D& toSpace, float skinRadius, detail::ShapeList& out) const {
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vector2 a = toSpace.Apply(points_[i] + offset()), b = toSpace.Apply(points_[i + 1] + offset());
        const Vector2 d = b - a;
        // Measured after the transform, because scale can shrink a segment below the weld
        // distance. Only this segment is dropped; the next still starts at its own first point.
        if (d.x * d.x + d.y * d.y < detail::kWeldDistance * detail::kWeldDistance) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(detail::ToB2(a), detail::ToB2(b));
        edge.m_radius = skinRadius;
        out.emplace_back(edge);
    }
}

}  // namespace engine
