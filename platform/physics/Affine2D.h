#pragma once
// A 2D affine map (linear part plus translation): how a transform's 3D pose projects onto the physics plane.
#include <box2d/box2d.h>

#include "platform/core/Types.h"

namespace engine {

class Transform;

namespace detail {

struct Affine2D {
    // Columns of the linear part: where the local x and y axes land.
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin{0, 0};

    Vector2 Apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    Vector2 ApplyLinear(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // Longest axis: how much a circle's radius grows.
    float MaxAxisLength() const;
    bool ApproximatelyEquals(const Affine2D& other, float tolerance = 1e-4f) const;

    static Affine2D Rotation(float radians);
    // The map that first applies inner, then this.
    Affine2D Then(const Affine2D& inner) const;
};

// The transform's local-to-world map seen from the physics plane (scale, mirror and tilt included).
Affine2D WorldAffine(const Transform& transform);
// Angle in radians of the transform's local +x axis on the plane (the body angle).
float PlaneAngle(Quaternion rotation);
// The map from world space into the frame of a body at position/angle.
Affine2D WorldToFrame(Vector2 position, float angle);
// Sum of the version counters along the transform's parent chain: changes whenever any of them moves.
uint64_t ChainStamp(const Transform& transform);

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
bool IsFinite(Vector2 v);

}  // namespace detail
}  // namespace engine
