#pragma once
// What a collision callback receives: the other collider and body, the contact points and the impact speed.
#include <vector>

#include "platform/core/Types.h"

namespace engine {

class Collider2D;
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

// Pointers are valid for the duration of the callback (and the rest of the frame).
class Collision2D {
public:
    Collider2D* collider = nullptr;        // the other object's collider
    Collider2D* otherCollider = nullptr;   // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;      // the other collider's body, null for a plain static collider
    Rigidbody2D* otherRigidbody = nullptr; // the receiver's body
    GameObject* gameObject = nullptr;      // the other object
    Transform* transform = nullptr;        // the other object's transform
    std::vector<ContactPoint2D> contacts;  // empty on exit
    // Velocity of the other body relative to the receiver's (before the impact on enter).
    Vector2 relativeVelocity{0, 0};

    int contactCount() const { return int(contacts.size()); }
    ContactPoint2D GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[size_t(index)] : ContactPoint2D{};
    }
};

}  // namespace engine
