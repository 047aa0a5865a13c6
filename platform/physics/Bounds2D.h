/*
 * Derives a box's corners from its center and size, and tests points and other boxes against them.
 */
#pragma once
// An axis-aligned box in world space: what a collider covers.
#include "platform/core/Types.h"

namespace engine {

struct Bounds2D {
    Vector2 center{0, 0};
    Vector2 size{0, 0};

    Vector2 extents() const { return size * 0.5f; }
    Vector2 min() const { return center - extents(); }
    Vector2 max() const { return center + extents(); }
    bool Contains(Vector2 point) const {
        return point.x >= min().x && point.x <= max().x && point.y >= min().y && point.y <= max().y;
    }
    // Edges count: boxes spanning 0 to 1 and 1 to 2 on x meet at 1, provided their y spans meet
    // too.
    bool Intersects(const Bounds2D& other) const {
        return min().x <= other.max().x && max().x >= other.min().x && min().y <= other.max().y &&
               max().y >= other.min().y;
    }
};

}  // namespace engine
