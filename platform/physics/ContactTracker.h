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
class Collision2D;
class PhysicsWorld;

class ContactTracker : public b2ContactListener {
public:
    // Box2D's reports; they note which pairs changed and keep the pair's contact from its begin report.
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
    friend class Collision2D;
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider2D> a;  // the collider with the lower id
        Ref<Collider2D> b;
        int box2dContacts = 0;  // touching Box2D contacts between the two (one per fixture pair)
        // The contact of the first begin report still touching; null when it ended or several exist.
        b2Contact* contact = nullptr;
        bool foundByOwnPass = false;
        bool reported = false;  // touching as of the last report
        bool trigger = false;   // kind as last reported
        // The contact hooks the components of each side override, and the stamp that answer holds for.
        uint16_t aHooks = 0;
        uint16_t bHooks = 0;
        uint64_t listenStamp = 0;
        uint64_t enteredRound = 0;  // the round whose report began it: no stay in that one
    };
    struct Snapshot {
        int pointCount = 0;
        Vector2 points[2]{};
        Vector2 normal{0, 0};  // from a towards b
        float separations[2]{};
    };
    struct Event {
        Kind kind;
        bool trigger;
        uint16_t aHooks;
        uint16_t bHooks;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        uint64_t key;
        Vector2 velocityA;
        Vector2 velocityB;
        int snapshot;  // index into snapshots_ once a handler asked for the points, else -1
    };

    void Track(b2Contact* contact, int delta);
    Pair& Find(uint64_t key, b2Fixture& fixtureA, b2Fixture& fixtureB);
    void GatherKinematic(PhysicsWorld& world);
    void Overlap(b2Fixture* fixture, b2Fixture* other);
    static uint16_t RefreshListeners(Pair& pair, uint64_t stamp);
    void Emit(Kind kind, uint64_t key, const Pair& pair, bool trigger);
    void TakeSnapshot(Event& event);
    // Fills a collision's pending points from its event, if that event is still of the current round.
    void FillContacts(const Collision2D& collision);
    void DeliverSide(const Event& event, uint32_t eventIndex, uint16_t hook, Collider2D& receiver, Collider2D& other,
                     bool receiverIsA);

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
    // Reported pairs where a side overrides the stay hook of their kind, by key. Pairs live in nodes of pairs_,
    // so the pointers hold until a pair is erased, and erasing one rebuilds this list.
    std::vector<std::pair<uint64_t, Pair*>> listening_;
    std::vector<uint64_t> stayListLeft_;                         // this step's changes to it, kept for their room
    std::vector<std::pair<uint64_t, Pair*>> stayListJoined_;
    uint64_t listeningStamp_ = ~0ull;
    std::vector<Event> events_;
    std::vector<Snapshot> snapshots_;
    uint64_t round_ = 1;  // counts the steps whose events were buffered
    mutable std::vector<std::pair<uint64_t, Ref<Collider2D>>> partners_;  // (collider id << 32 | partner id)
    mutable bool partnersStale_ = true;
};

}  // namespace engine
