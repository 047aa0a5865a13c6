#pragma once
// Which colliders touch after each step, and the enter/stay/exit callbacks that follow from it.
// Pairs come from Box2D's contacts plus our own overlap pass for pairs Box2D never makes (no dynamic body);
// events are buffered during the step and delivered after it.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

class ContactTracker {
public:
    // Collects the touching pairs of the world after its step and buffers what changed.
    void Update(PhysicsWorld& world);
    // Calls the buffered callbacks; a side whose object was deactivated or destroyed meanwhile is skipped.
    void Deliver();
    void Clear();

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    // Live colliders touching this one, in the order they were made.
    void Partners(const Collider2D& collider, std::vector<Collider2D*>& out) const;

private:
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Candidate {
        uint64_t key;
        Collider2D* a;  // the one with the lower id
        Collider2D* b;
        b2Fixture* fixtureA;
        b2Fixture* fixtureB;
        b2Contact* contact;  // null when found by our own pass
        bool trigger;
    };
    struct Touch {
        uint64_t key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger;
    };
    struct Snapshot {
        static constexpr int kMaxPoints = 4;
        int pointCount = 0;
        Vector2 points[kMaxPoints]{};
        Vector2 normals[kMaxPoints]{};  // from a towards b
        float separations[kMaxPoints]{};
        Vector2 velocityA{0, 0};
        Vector2 velocityB{0, 0};
    };
    struct Event {
        Kind kind;
        bool trigger;
        bool aListens;
        bool bListens;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        int snapshot;
    };

    void GatherBox2D(b2World& world);
    void GatherKinematic(PhysicsWorld& world);
    void Emit(Kind kind, bool trigger, Collider2D& a, Collider2D& b, const Candidate* run, size_t runLength);
    int TakeSnapshot(Kind kind, const Collider2D& a, const Collider2D& b, const Candidate* run, size_t runLength);
    void DeliverSide(const Event& event, Collider2D& receiver, Collider2D& other, bool receiverIsA);

    std::vector<Candidate> candidates_;
    std::vector<Touch> touching_;  // sorted by key
    std::vector<Event> events_;
    std::vector<Snapshot> snapshots_;
    mutable std::vector<std::pair<uint32_t, Ref<Collider2D>>> partners_;
    mutable bool partnersStale_ = true;
};

}  // namespace engine
