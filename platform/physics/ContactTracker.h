#pragma once
// Which colliders touch, and the enter/stay/exit callbacks that follow from it. Box2D reports when its
// contacts begin and end (during the step or when fixtures go); our own overlap pass adds the pairs Box2D
// never makes (no dynamic body). Changes are buffered and delivered after the step.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

class ContactTracker : public b2ContactListener {
public:
    // Box2D's reports; they only note which pairs changed.
    void BeginContact(b2Contact* contact) override { Track(contact, +1); }
    void EndContact(b2Contact* contact) override { Track(contact, -1); }

    // After the world's step: runs our own pass and buffers enter, stay and exit.
    void Update(PhysicsWorld& world);
    // Calls the buffered callbacks; a side whose object was deactivated or destroyed meanwhile is skipped.
    void Deliver();
    void Clear();

    // As of the last step.
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    // Live colliders touching this one, in the order they were made.
    void Partners(const Collider2D& collider, std::vector<Collider2D*>& out) const;

private:
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider2D> a;  // the collider with the lower id
        Ref<Collider2D> b;
        int box2dContacts = 0;  // touching Box2D contacts between the two (one per fixture pair)
        bool foundByOwnPass = false;
        bool reported = false;  // touching as of the last report
        bool trigger = false;   // kind as last reported
        // Whether either side has a component to call, and the stamp that answer holds for.
        bool aListens = false;
        bool bListens = false;
        uint64_t listenStamp = 0;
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

    void Track(b2Contact* contact, int delta);
    Pair& Find(uint64_t key, b2Fixture& fixtureA, b2Fixture& fixtureB);
    void GatherKinematic(PhysicsWorld& world);
    void Overlap(b2Fixture* fixture, b2Fixture* other);
    static bool RefreshListeners(Pair& pair, uint64_t stamp);
    void Emit(Kind kind, const Pair& pair, bool trigger);
    int TakeSnapshot(Kind kind, const Collider2D& a, const Collider2D& b);
    void DeliverSide(const Event& event, Collider2D& receiver, Collider2D& other, bool receiverIsA);

    std::unordered_map<uint64_t, Pair> pairs_;
    std::vector<uint64_t> changed_;   // pairs that may have begun or ended since the last report
    std::vector<uint64_t> ownFound_;  // pairs our own pass found this step
    std::vector<uint64_t> ownLast_;   // and the step before, sorted
    struct Still {
        b2AABB box;
        b2Fixture* fixture;
        bool kinematic;
    };
    std::vector<Still> still_;  // fixtures of kinematic and static bodies, for our own pass
    std::vector<const Still*> activeKinematic_;
    std::vector<const Still*> activeStatic_;
    std::vector<uint64_t> listening_; // reported pairs with a listener, sorted
    uint64_t listeningStamp_ = ~0ull;
    std::vector<Event> events_;
    std::vector<Snapshot> snapshots_;
    mutable std::vector<std::pair<uint64_t, Ref<Collider2D>>> partners_;  // (collider id << 32 | partner id)
    mutable bool partnersStale_ = true;
};

}  // namespace engine
