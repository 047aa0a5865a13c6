#pragma once
// An axis-aligned rectangle given by its lower-left corner and size (y up), for UI layout and hit tests.
#include <algorithm>

#include "platform/core/Types.h"

namespace engine {

struct UiRect {
    Vector2 min{0, 0};
    Vector2 size{0, 0};

    static UiRect FromMinMax(Vector2 lower, Vector2 upper) { return {lower, upper - lower}; }
    Vector2 max() const { return min + size; }
    Vector2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    bool empty() const { return size.x <= 0 || size.y <= 0; }
    // Inside or on the border.
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    // The common part of two rectangles; empty (zero size) when they do not meet.
    UiRect Intersect(const UiRect& other) const {
        const Vector2 lower = glm::max(min, other.min);
        const Vector2 upper = glm::min(max(), other.max());
        return FromMinMax(lower, glm::max(lower, upper));
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
