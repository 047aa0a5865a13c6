/*
 * Computes the plane angles, body frames and change stamps that the colliders use.
 */
#include "platform/physics/Affine2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace engine::detail {

float PlaneAngle(Quaternion rotation) {
    const Vector3 x = rotation * Vector3(1, 0, 0);
    // An x axis pointing straight along z leaves nothing on the plane to measure.
    if (x.x == 0.f && x.y == 0.f) return 0.f;
    return std::atan2(x.y, x.x);
}

Affine2D WorldToFrame(Vector2 position, float angle) {
    Affine2D unrotate = Affine2D::Rotation(-angle);
    // At position (3, 0) and angle 0 the origin becomes (-3, 0), which takes the body's position
    // to zero.
    unrotate.origin = -unrotate.ApplyLinear(position);
    return unrotate;
}

uint64_t ChainStamp(const Transform& transform) {
    uint64_t stamp = 0;
    for (const Transform* t = &transform; t; t = t->parent()) stamp += t->version();
    return stamp;
}

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace engine::detail
