#pragma once
// Surface of a collider: how much it grips (friction) and how much of an impact it gives back (bounciness).

namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.f;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace engine
