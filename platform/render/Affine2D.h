#pragma once
// The flat projection of a transform: where its origin and unit axes land in the world's x-y plane.
// Turning 180 degrees about x or y shows up as a mirrored pair of axes.
#include "platform/core/Types.h"

namespace engine {

class Transform;

struct Affine2D {
    Vector2 origin{0, 0};
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};

    static Affine2D Of(const Transform& transform);
    Vector2 Apply(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // Counter-clockwise angle of the x axis, in degrees.
    float degrees() const;
    bool mirrored() const { return axisX.x * axisY.y - axisX.y * axisY.x < 0.f; }
    Vector2 scale() const { return {glm::length(axisX), glm::length(axisY)}; }
};

}  // namespace engine
