#pragma once
// The flat projection of a transform: where its origin and unit axes land in the world's x-y plane.
// Drawing and physics both work in that plane; a 180-degree turn about x or y shows as mirrored axes.
#include "platform/core/Types.h"

namespace engine {

class Transform;

struct Affine2D {
    Vector2 origin{0, 0};
    // Columns of the linear part: where the local x and y axes land.
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};

    // The transform's local-to-world map seen in the plane (scale, mirror and tilt included); kept by the
    // transform while it and its parents hold still.
    static Affine2D Of(const Transform& transform);
    static Affine2D Rotation(float radians);

    Vector2 Apply(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    Vector2 ApplyLinear(Vector2 v) const { return axisX * v.x + axisY * v.y; }
    // The map that first applies inner, then this.
    Affine2D Then(const Affine2D& inner) const { return {Apply(inner.origin), ApplyLinear(inner.axisX), ApplyLinear(inner.axisY)}; }
    float Determinant() const { return axisX.x * axisY.y - axisX.y * axisY.x; }
    bool mirrored() const { return Determinant() < 0.f; }
    // Counter-clockwise angle of the x axis, in degrees.
    float degrees() const;
    Vector2 scale() const { return {glm::length(axisX), glm::length(axisY)}; }
    // Longest axis: how much a circle's radius grows.
    float MaxAxisLength() const;
    bool ApproximatelyEquals(const Affine2D& other, float tolerance = 1e-4f) const;
};

}  // namespace engine
