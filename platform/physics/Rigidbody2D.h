#pragma once
// A 2D rigid body: gives its object (and the colliders below it) mass, velocity and a body in the physics world.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Types.h"
#include "platform/physics/Physics2D.h"

// Box2D stays behind this layer: its body type is only named here, never included.
class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(int(a) | int(b));
}
inline bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (int(set) & int(flag)) == int(flag);
}

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    // The body's mass whatever the size of its colliders (1 unless set).
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Multiplies the world's gravity; negative values make the body fall upwards.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Setting either teleports the body and its object.
    Vector2 position() const;
    void SetPosition(Vector2 position);
    // Degrees, counter-clockwise; not wrapped.
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the body to the target over the next step by velocity, so it pushes what lies in the way.
    void MovePosition(Vector2 target);
    void MoveRotation(float degrees);

    // Force acts over the next step (so its effect scales with the step and the mass); impulse changes
    // the velocity at once by impulse / mass.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Force given in the body's own axes.
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    // A body that is not simulated has no contacts and is not found by queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();
    Vector2 worldCenterOfMass() const;

    bool IsTouching(const Collider2D& collider) const;
    bool IsTouchingLayers(int layerMask = Physics2D::AllLayers) const;
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;
    friend class ContactTracker;

    bool shouldSimulate() const { return simulated_ && isActiveAndEnabled(); }
    void JoinWorld();
    void LeaveWorld();
    // The world is going away: drop every Box2D pointer without touching Box2D.
    void ForgetWorld();
    void RebindColliders();
    void FixturesChanged();
    void ApplyMass();
    void ApplySleepRule();
    void TeleportToTransform();
    void RecordTransformSync();

    // Called by the world around each step.
    void SyncFromTransform();
    void BeforeStep(float dt);
    void AfterStep();

    PhysicsWorld* world_ = nullptr;
    size_t worldIndex_ = 0;
    b2Body* body_ = nullptr;
    // Set while the body is being taken down, so its colliders look for another owner.
    bool leaving_ = false;
    std::vector<Collider2D*> colliders_;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    // Kept while there is no body (inactive object) and handed to it when it is made.
    Vector2 pendingVelocity_{0, 0};
    float pendingAngularVelocity_ = 0.f;

    // What the transform looked like after the last sync, to tell our own writes from a game's.
    uint64_t ownVersion_ = 0;
    uint64_t chainStamp_ = 0;
    Vector2 syncedPosition_{0, 0};
    float syncedAngle_ = 0.f;

    std::optional<Vector2> moveTarget_;
    std::optional<float> rotateTarget_;
    bool moving_ = false;
    bool rotating_ = false;
    Vector2 moveGoal_{0, 0};
    float rotateGoal_ = 0.f;
    Vector2 velocityBeforeMove_{0, 0};
    float angularVelocityBeforeMove_ = 0.f;
    Vector2 pinnedPosition_{0, 0};
    Vector2 velocityBeforeStep_{0, 0};
};

}  // namespace engine
