/*
 * Drops z from a transform's position and unit axes, and reads an angle back from the result.
 */
#include "platform/render/Affine2D.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace engine {

Affine2D Affine2D::Of(const Transform& transform) {
    const Vector3 origin = transform.position();
    const Vector3 x = transform.TransformVector({1, 0, 0});
    const Vector3 y = transform.TransformVector({0, 1, 0});
    return {{origin.x, origin.y}, {x.x, x.y}, {y.x, y.y}};
}

float Affine2D::degrees() const {
    // With the x axis seen edge-on, the y axis gives the angle: (-1, 0) yields 90.
    if (axisX.x == 0.f && axisX.y == 0.f) return std::atan2(-axisY.x, axisY.y) * Mathf::Rad2Deg;
    return std::atan2(axisX.y, axisX.x) * Mathf::Rad2Deg;
}

}  // namespace engine
