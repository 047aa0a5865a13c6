#include "platform/physics/Affine2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace engine::detail {

float Affine2D::MaxAxisLength() const {
    return std::max(std::sqrt(xAxis.x * xAxis.x + xAxis.y * xAxis.y),
                    std::sqrt(yAxis.x * yAxis.x + yAxis.y * yAxis.y));
}

bool Affine2D::ApproximatelyEquals(const Affine2D& other, float tolerance) const {
    auto near = [tolerance](Vector2 a, Vector2 b) {
        const float scale = std::max({1.f, std::fabs(a.x), std::fabs(a.y)});
        return std::fabs(a.x - b.x) <= tolerance * scale && std::fabs(a.y - b.y) <= tolerance * scale;
    };
    return near(xAxis, other.xAxis) && near(yAxis, other.yAxis) && near(origin, other.origin);
}

Affine2D Affine2D::Rotation(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {{c, s}, {-s, c}, {0, 0}};
}

Affine2D Affine2D::Then(const Affine2D& inner) const {
    return {ApplyLinear(inner.xAxis), ApplyLinear(inner.yAxis), Apply(inner.origin)};
}

Affine2D WorldAffine(const Transform& transform) {
    const Vector3 origin = transform.TransformPoint({0, 0, 0});
    const Vector3 x = transform.TransformPoint({1, 0, 0}) - origin;
    const Vector3 y = transform.TransformPoint({0, 1, 0}) - origin;
    return {{x.x, x.y}, {y.x, y.y}, {origin.x, origin.y}};
}

float PlaneAngle(Quaternion rotation) {
    const Vector3 x = rotation * Vector3(1, 0, 0);
    if (x.x == 0.f && x.y == 0.f) return 0.f;
    return std::atan2(x.y, x.x);
}

Affine2D WorldToFrame(Vector2 position, float angle) {
    Affine2D unrotate = Affine2D::Rotation(-angle);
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
