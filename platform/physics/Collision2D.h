#pragma once
// What a collision callback receives: the other collider and body, the contact points and the impact speed.
#include <cstdint>

#include "platform/core/Types.h"

namespace engine {

class Collider2D;
class ContactTracker;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point{0, 0};
    // Points from the other collider towards the receiving one.
    Vector2 normal{0, 0};
    // Negative while the shapes overlap.
    float separation = 0;
    Vector2 relativeVelocity{0, 0};
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
};

// Pointers are valid for the duration of the callback (and the rest of the frame). The contact points are
// worked out on first use, so a handler that never asks for them costs nothing; a copy works them out first
// and keeps them.
class Collision2D {
public:
    Collider2D* collider = nullptr;        // the other object's collider
    Collider2D* otherCollider = nullptr;   // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;      // the other collider's body, null for a plain static collider
    Rigidbody2D* otherRigidbody = nullptr; // the receiver's body
    GameObject* gameObject = nullptr;      // the other object
    Transform* transform = nullptr;        // the other object's transform
    // Velocity of the other body relative to the receiver's (before the impact on enter).
    Vector2 relativeVelocity{0, 0};

    Collision2D() = default;
    Collision2D(const Collision2D& other) { *this = other; }
    Collision2D& operator=(const Collision2D& other);

    // A manifold has at most two points; none on exit.
    static constexpr int kMaxContacts = 2;
    int contactCount() const {
        Fill();
        return contactCount_;
    }
    ContactPoint2D GetContact(int index) const;

private:
    friend class ContactTracker;
    void Fill() const {
        if (source_) FillFromSource();
    }
    void FillFromSource() const;

    // Where pending points come from: one event of the tracker's current delivery round.
    mutable ContactTracker* source_ = nullptr;
    uint64_t sourceRound_ = 0;
    uint32_t sourceEvent_ = 0;
    bool receiverIsA_ = false;
    // The points as the manifold gives them; the rest of each ContactPoint2D comes from the fields above.
    // Left unset until filled (contactCount_ says how many hold values), so a callback builds cheaply.
    mutable int contactCount_ = 0;
    mutable Vector2 points_[kMaxContacts];
    mutable float separations_[kMaxContacts];
    mutable Vector2 normal_{0, 0};
};

}  // namespace engine
