#pragma once
// One scene's Box2D world: its bodies and colliders, the step with transform sync before and after it,
// and the contacts it reports. Lives in the scene's module data.
#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/ContactTracker.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Scene;

// Decides which fixtures may touch: enabled colliders on layers the collision matrix lets meet.
class ContactFilter : public b2ContactFilter {
public:
    static bool Allows(const Collider2D& a, const Collider2D& b);
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the object's scene, made on first use.
    static PhysicsWorld& Of(GameObject& object);
    // Worlds that exist now: the active scene's, then the persistent scene's.
    static std::vector<PhysicsWorld*> Live();

    b2World& box2d() { return world_; }
    Scene* scene() const { return scene_; }
    const ContactTracker& contacts() const { return contacts_; }
    // Settings as last stamped on this world's fixtures.
    float contactOffset() const { return appliedContactOffset_; }
    float velocityThreshold() const { return appliedVelocityThreshold_; }

    // Sync moved transforms in, step, write poses back, find contacts and deliver their callbacks.
    void Step(float dt);
    void SyncTransforms();
    // Moves objects that changed scene into their new scene's world.
    void MigrateStrays();
    // Wakes the bodies a moved static body now touches or used to rest on.
    void WakeAround(b2Body& moved);

    uint32_t NextColliderId() { return nextColliderId_++; }
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

private:
    void ApplySettings();

    b2World world_;
    ContactFilter filter_;
    ContactTracker contacts_;
    Scene* scene_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    uint32_t nextColliderId_ = 1;
    float appliedContactOffset_;
    float appliedVelocityThreshold_;
    uint64_t seenLayerMatrix_;
    uint64_t seenHierarchy_;
};

}  // namespace engine
