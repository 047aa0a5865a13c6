#pragma once
// An axis-aligned box in world space (renderer and collider bounds), given by centre and half-size.
#include "platform/core/Types.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(Vector3 centre, Vector3 size) : center(centre), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Inside or on the border, in x and y only (the games are flat).
    bool Contains2D(Vector2 point) const {
        return point.x >= center.x - extents.x && point.x <= center.x + extents.x &&
               point.y >= center.y - extents.y && point.y <= center.y + extents.y;
    }
    bool Intersects2D(const Bounds& other) const {
        return glm::abs(center.x - other.center.x) <= extents.x + other.extents.x &&
               glm::abs(center.y - other.center.y) <= extents.y + other.extents.y;
    }
    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
};

}  // namespace engine
