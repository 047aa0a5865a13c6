/*
 * Builds a rotation in the plane, reads a map's angle and longest axis back from its columns, and
 * compares two maps within a tolerance.
 */
#include "platform/core/Affine2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace engine {

Affine2D Affine2D::Of(const Transform& transform) { return transform.flat(); }

Affine2D Affine2D::Rotation(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {{0, 0}, {c, s}, {-s, c}};
}

float Affine2D::degrees() const {
    // A tilt can flatten the x axis to nothing; the angle then comes from the y axis, a quarter
    // turn ahead: axisY (-1, 0) gives atan2(1, 0), 90 degrees.
    if (axisX.x == 0.f && axisX.y == 0.f) return std::atan2(-axisY.x, axisY.y) * Mathf::Rad2Deg;
    return std::atan2(axisX.y, axisX.x) * Mathf::Rad2Deg;
}

float Affine2D::MaxAxisLength() const { return std::max(glm::length(axisX), glm::length(axisY)); }

bool Affine2D::ApproximatelyEquals(const Affine2D& other, float tolerance) const {
    auto near = [tolerance](Vector2 a, Vector2 b) {
        // The tolerance is absolute up to size 1 and relative beyond: 1e-4 allows 0.01 at 100.
        const float scale = std::max({1.f, std::fabs(a.x), std::fabs(a.y)});
        return std::fabs(a.x - b.x) <= tolerance * scale && std::fabs(a.y - b.y) <= tolerance * scale;
    };
    return near(axisX, other.axisX) && near(axisY, other.axisY) && near(origin, other.origin);
}

}  // namespace engine
