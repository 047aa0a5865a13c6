#pragma once
// What a ray, shape cast or collider cast found: the collider, where and at what distance.
#include "platform/core/Types.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    // Null when nothing was hit. Valid until the end of the frame.
    Collider2D* collider = nullptr;
    Vector2 point{0, 0};
    // Surface normal at the hit, pointing back along the cast; the reverse of the cast when it started inside.
    Vector2 normal{0, 0};
    // Where the cast shape's centre stood at the hit (the ray's point for rays).
    Vector2 centroid{0, 0};
    float distance = 0;
    // Distance as a fraction of the cast's length.
    float fraction = 0;

    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
