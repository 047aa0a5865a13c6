/*
 * Keeps a collider's polygon points as given and maps them, offset included, into one Box2D
 * polygon when shapes are built. Both ways of setting points end in SetPoints, so points_ changes
 * only after its check passes, and GeometryChanged follows.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/ConvexOutline.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
    // A pentagon of radius 0.5 until the game gives it points.
    for (int i = 0; i < 5; ++i) {
        // Starts straight up at 90 degrees and goes counter-clockwise in steps of 72, so i = 1
        // lands at 162 degrees.
        const float angle = Mathf::PI * 0.5f + float(i) * 2.f * Mathf::PI / 5.f;
        points_.push_back({0.5f * std::cos(angle), 0.5f * std::sin(angle)});
    }
}

bool PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
    const std::string problem = detail::CheckPolygonPoints(points);
    if (!problem.empty()) {
        Log::Error("PolygonCollider2D on '" + gameObject().name + "': " + problem);
        return false;
    }
    points_ = points;
    GeometryChanged();
    return true;
}

bool PolygonCollider2D::FitOutline(const std::vector<Vector2>& outline) {
    const std::vector<Vector2> fitted = detail::FitConvexOutline(outline);
    // Tested before SetPoints so a flat outline is reported as such, not as bad points.
    if (fitted.size() < 3 || detail::PolygonArea(fitted) < detail::kMinPolygonArea) {
        Log::Error("PolygonCollider2D on '" + gameObject().name + "': the outline encloses no area");
        return false;
    }
    return SetPoints(fitted);
}

void PolygonCollider2D::BuildShapes(const detail::Affine2D& toSpace, float skinRadius, detail::ShapeList& out) const {
    std::vector<Vector2> mapped;
    mapped.reserve(points_.size());
    for (Vector2 p : points_) mapped.push_back(toSpace.Apply(p + offset()));
    b2PolygonShape polygon;
    // When MakeB2Polygon refuses the mapped points, nothing is appended to out.
    if (detail::MakeB2Polygon(mapped, skinRadius, polygon)) out.emplace_back(polygon);
}

}  // namespace engine
