#pragma once
// Plane helpers of the physics layer: poses of bodies, frames, and conversions to Box2D vectors.
#include <box2d/box2d.h>

#include "platform/core/Affine2D.h"
#include "platform/core/Types.h"

namespace engine {

class Transform;

namespace detail {

using engine::Affine2D;

// The transform's local-to-world map seen from the physics plane (scale, mirror and tilt included).
inline Affine2D WorldAffine(const Transform& transform) { return Affine2D::Of(transform); }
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
