/*
 * Turns Box2D's begin and end reports, plus an overlap pass over non-dynamic bodies, into enter,
 * stay and exit callbacks. Track and Overlap record into pairs_, keyed by the two collider ids;
 * Update compares the changed pairs with what was last reported and buffers events, and Deliver
 * then calls the components. Contact points are pulled late: a Collision2D carries just a round
 * and an event index until it is asked, and both sides of an event share one snapshot. Update has
 * to run after the step and before Deliver, as it starts a new round and empties the event
 * buffers.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {
namespace {
Collider2D* Owner(const b2Fixture* fixture) { return detail::ColliderOf(*fixture); }

bool Alive(const GameObject& object) { return object.activeInHierarchy() && !object.isPendingDestroy(); }

// The lower id fills the upper half, so sorted keys run by lower id and then by higher id: ids 2
// and 5 give 0x0000000200000005. Callers order the ids first, otherwise one pair would end up
// under two keys.
uint64_t KeyOf(uint32_t lowId, uint32_t highId) { return (uint64_t(lowId) << 32) | highId; }
}  // namespace

// listening_ points into pairs_, so both go together, and the stamp is reset to make the next
// Update rebuild the list rather than patch it. round_ stays as it is: a Collision2D still pending
// fails the index check against the emptied events_.
void ContactTracker::Clear() {
    pairs_.clear();
    changed_.clear();
    ownFound_.clear();
    ownLast_.clear();
    listening_.clear();
    listeningStamp_ = ~0ull;
    events_.clear();
    snapshots_.clear();
    partners_.clear();
    partnersStale_ = true;
}

// The colliders are stored only when the entry is made, so the fixtures must come in key order,
// with fixtureA belonging to the lower id.
ContactTracker::Pair& ContactTracker::Find(uint64_t key, b2Fixture& fixtureA, b2Fixture& fixtureB) {
    auto [it, made] = pairs_.try_emplace(key);
    if (made) {
        it->second.a = Ref<Collider2D>(Owner(&fixtureA));
        it->second.b = Ref<Collider2D>(Owner(&fixtureB));
    }
    return it->second;
}

void ContactTracker::Track(b2Contact* contact, int delta) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    uint32_t ia = detail::ColliderIdOf(*fa), ib = detail::ColliderIdOf(*fb);
    if (ia == ib) return;
    if (ia > ib) {
        std::swap(ia, ib);
        std::swap(fa, fb);
    }
    const uint64_t key = KeyOf(ia, ib);
    if (delta > 0) {
        Pair& pair = Find(key, *fa, *fb);
        // The count going from 0 to 1 stores the contact. A second begin clears it, since one
        // pointer cannot stand for two fixture pairs.
        pair.contact = ++pair.box2dContacts == 1 ? contact : nullptr;
    } else {
        auto it = pairs_.find(key);
        // An end report for a pair no longer in the map, as after Clear, has nothing to count
        // down.
        if (it == pairs_.end()) return;
        Pair& pair = it->second;
        if (pair.box2dContacts > 0) --pair.box2dContacts;
        // With several contacts left the snapshot walks the body's list; with none there is nothing to keep.
        if (pair.contact == contact || pair.box2dContacts != 1) pair.contact = nullptr;
    }
    // Repeated keys do no harm, as Update removes them and looks at the pair's final state. A
    // contact that begins and ends within one step therefore emits nothing, and one that ends and
    // begins again counts as touching throughout.
    changed_.push_back(key);
}

void ContactTracker::Overlap(b2Fixture* fixture, b2Fixture* other) {
    b2Body* body = fixture->GetBody();
    b2Body* otherBody = other->GetBody();
    if (body == otherBody) return;
    Collider2D* collider = Owner(fixture);
    Collider2D* otherCollider = Owner(other);
    // Box2D never makes these pairs, so its own filtering does not run for them and the filter has
    // to be asked here.
    if (!collider || !otherCollider || !ContactFilter::Allows(*collider, *otherCollider)) return;
    if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, body->GetTransform(), otherBody->GetTransform()))
        return;
    // Both KeyOf and Find expect the lower id first.
    if (collider->id_ > otherCollider->id_) {
        std::swap(fixture, other);
        std::swap(collider, otherCollider);
    }
    const uint64_t key = KeyOf(collider->id_, otherCollider->id_);
    Find(key, *fixture, *other);
    // Colliders with several fixtures can push the same key more than once; SortUnique in Update
    // merges them.
    ownFound_.push_back(key);
}

void ContactTracker::GatherKinematic(PhysicsWorld& world) {
    // Box2D pairs nothing unless one body is dynamic, so kinematic fixtures against kinematic or static ones are
    // ours: sweep the non-dynamic fixtures along x and test the pairs with a kinematic side.
    still_.clear();
    bool anyKinematic = false;
    for (b2Body* body = world.box2d().GetBodyList(); body; body = body->GetNext()) {
        const b2BodyType type = body->GetType();
        if (type == b2_dynamicBody || !body->IsEnabled()) continue;
        const bool kinematic = type == b2_kinematicBody;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            still_.push_back({fixture->GetAABB(0), fixture, kinematic});
            anyKinematic = anyKinematic || kinematic;
        }
    }
    // Static fixtures alone make no pairs, so the sort and the sweep can be skipped.
    if (!anyKinematic) return;
    // Sorting by left edge means that a box left behind by one entry is behind the later ones too,
    // so it can be dropped for good.
    std::sort(still_.begin(), still_.end(),
              [](const Still& x, const Still& y) { return x.box.lowerBound.x < y.box.lowerBound.x; });
    activeKinematic_.clear();
    activeStatic_.clear();
    for (const Still& entry : still_) {
        // A box ending at x = 3 is dropped when the sweep reaches one starting at 4, but kept for
        // one starting at 3, because touching edges count. The boxes only narrow the candidates;
        // Overlap tests the shapes themselves.
        auto expired = [&](const Still* other) { return other->box.upperBound.x < entry.box.lowerBound.x; };
        std::erase_if(activeKinematic_, expired);
        std::erase_if(activeStatic_, expired);
        auto test = [&](const Still* other) {
            if (other->box.lowerBound.y <= entry.box.upperBound.y && other->box.upperBound.y >= entry.box.lowerBound.y)
                Overlap(entry.fixture, other->fixture);
        };
        // An entry joins an active list only after its own tests, so each pair is met once. A
        // static entry is tested against kinematic ones alone, which leaves out static against
        // static. The stored pointers hold because still_ does not change during the sweep.
        for (const Still* other : activeKinematic_) test(other);
        if (entry.kinematic) {
            for (const Still* other : activeStatic_) test(other);
            activeKinematic_.push_back(&entry);
        } else {
            activeStatic_.push_back(&entry);
        }
    }
}

namespace {
// The contact hooks a side listens with: those its object's components (and its body's object's) override.
uint16_t ListeningHooks(const Collider2D& collider) {
    auto of = [](const GameObject& object) {
        uint16_t hooks = 0;
        for (const auto& owned : object.components()) hooks |= owned->hooks();
        return uint16_t(hooks & Component::kContactHooks);
    };
    uint16_t hooks = of(collider.gameObject());
    // This has to look at the same objects as DeliverSide: the collider's own, then its body's
    // when that is another one. An object left out here would make Update or Deliver pass over a
    // side that does listen.
    if (const Rigidbody2D* body = collider.attachedRigidbody(); body && &body->gameObject() != &collider.gameObject())
        hooks |= of(body->gameObject());
    return hooks;
}

uint16_t EnterHook(bool trigger) { return trigger ? Component::kTriggerEnter : Component::kCollisionEnter; }
uint16_t StayHook(bool trigger) { return trigger ? Component::kTriggerStay : Component::kCollisionStay; }
uint16_t ExitHook(bool trigger) { return trigger ? Component::kTriggerExit : Component::kCollisionExit; }
const char* HookName(uint16_t hook) {
    switch (hook) {
        case Component::kTriggerEnter: return "OnTriggerEnter2D";
        case Component::kTriggerStay: return "OnTriggerStay2D";
        case Component::kTriggerExit: return "OnTriggerExit2D";
        case Component::kCollisionEnter: return "OnCollisionEnter2D";
        case Component::kCollisionStay: return "OnCollisionStay2D";
        default: return "OnCollisionExit2D";
    }
}

// Changes whenever a component may have come or gone, or a collider may have changed body.
uint64_t ListenStamp() { return ObjectRegistry::changeCount() + Transform::hierarchyVersion(); }

// Update relies on the sorted result for its binary searches and for the order in which events are
// buffered.
void SortUnique(std::vector<uint64_t>& keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}
}  // namespace

// The components are walked again only when the stamp has moved on; otherwise the answer kept in
// the pair is used. A collider that is gone contributes no hooks.
uint16_t ContactTracker::RefreshListeners(Pair& pair, uint64_t stamp) {
    if (pair.listenStamp != stamp) {
        const Collider2D* a = pair.a.Get();
        const Collider2D* b = pair.b.Get();
        pair.aHooks = a ? ListeningHooks(*a) : 0;
        pair.bHooks = b ? ListeningHooks(*b) : 0;
        pair.listenStamp = stamp;
    }
    return pair.aHooks | pair.bHooks;
}

void ContactTracker::Update(PhysicsWorld& world) {
    events_.clear();
    snapshots_.clear();
    // A Collision2D still pending from an earlier round no longer matches, so FillContacts leaves
    // it without points instead of reading an unrelated event at the same index.
    ++round_;

    // Our own pass: pairs found now and not last step, or the other way round, have changed.
    ownFound_.clear();
    GatherKinematic(world);
    SortUnique(ownFound_);
    for (uint64_t key : ownLast_)
        if (!std::binary_search(ownFound_.begin(), ownFound_.end(), key)) {
            if (auto it = pairs_.find(key); it != pairs_.end()) it->second.foundByOwnPass = false;
            changed_.push_back(key);
        }
    for (uint64_t key : ownFound_) {
        // Overlap has already made this entry through Find, so the lookup adds none.
        Pair& pair = pairs_[key];
        pair.foundByOwnPass = true;
        const Collider2D* a = pair.a.Get();
        const Collider2D* b = pair.b.Get();
        // A pair found in both steps would not count as changed. If a collider became or stopped
        // being a trigger meanwhile, it must still go through the loop below to end as one kind
        // and begin as the other.
        const bool retyped = a && b && pair.reported && pair.trigger != (a->isTrigger_ || b->isTrigger_);
        if (retyped || !std::binary_search(ownLast_.begin(), ownLast_.end(), key)) changed_.push_back(key);
    }
    // This step's sorted list becomes the one the next step compares with, and both vectors keep
    // their room.
    ownLast_.swap(ownFound_);

    // Enter and exit, in key order.
    SortUnique(changed_);
    const uint64_t stamp = ListenStamp();
    // With the same stamp the stay list is patched with the pairs that joined or left it, else rebuilt.
    const bool patchStayList = stamp == listeningStamp_;
    std::vector<uint64_t>& leftStayList = stayListLeft_;
    std::vector<std::pair<uint64_t, Pair*>>& joinedStayList = stayListJoined_;
    leftStayList.clear();
    joinedStayList.clear();
    for (uint64_t key : changed_) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        Pair& pair = it->second;
        // Read from the pair's previous kind and state, so it has to come before reported and
        // trigger are overwritten below.
        const bool wasListed =
            patchStayList && pair.reported && ((pair.aHooks | pair.bHooks) & StayHook(pair.trigger));
        const Collider2D* a = pair.a.Get();
        const Collider2D* b = pair.b.Get();
        const bool touching = a && b && (pair.box2dContacts > 0 || pair.foundByOwnPass);
        const bool trigger = a && b && (a->isTrigger_ || b->isTrigger_);
        // With a collider gone there are no hooks, so such a pair ends without an exit event.
        const uint16_t hooks = a && b ? RefreshListeners(pair, stamp) : 0;
        const bool retyped = trigger != pair.trigger;
        // A retyped pair that is still touching gets both events, exit first under the old kind. A
        // solid collider turned into a trigger gives OnCollisionExit2D and then OnTriggerEnter2D.
        if (pair.reported && (!touching || retyped) && (hooks & ExitHook(pair.trigger)))
            Emit(Kind::Exit, key, pair, pair.trigger);
        if (touching && (!pair.reported || retyped)) {
            if (hooks & EnterHook(trigger)) Emit(Kind::Enter, key, pair, trigger);
            // Set even when no side overrides the enter hook, so the first stay comes one step
            // after the touch began in either case.
            pair.enteredRound = round_;
        }
        pair.reported = touching;
        pair.trigger = trigger;
        const bool listed = touching && (hooks & StayHook(trigger));
        // A pair about to be erased is no longer listed, so its key lands here and its pointer
        // leaves listening_ before the stay loop follows it.
        if (wasListed && !listed) leftStayList.push_back(key);
        if (patchStayList && listed && !wasListed) joinedStayList.push_back({key, &pair});
        // An entry whose collider is gone stays while Box2D contacts are still counted, so that
        // their end reports find it.
        if (!touching && pair.box2dContacts == 0 && !pair.foundByOwnPass) pairs_.erase(it);
    }
    changed_.clear();

    // Stay, every step, for the pairs where someone overrides the stay hook of their kind, in key order.
    auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
    if (patchStayList) {
        if (!leftStayList.empty())
            std::erase_if(listening_, [&](const auto& entry) {
                return std::binary_search(leftStayList.begin(), leftStayList.end(), entry.first);
            });
        if (!joinedStayList.empty()) {
            const size_t kept = listening_.size();
            listening_.insert(listening_.end(), joinedStayList.begin(), joinedStayList.end());
            // Both halves are already sorted, since the changed keys were walked in order: a list
            // with keys 3 and 9 joined by 5 becomes 3, 5, 9 without a full sort.
            std::inplace_merge(listening_.begin(), listening_.begin() + std::ptrdiff_t(kept), listening_.end(), byKey);
        }
    } else {
        listening_.clear();
        // RefreshListeners updates each reported pair to the new stamp here, which is what lets
        // later steps with that stamp trust the stored hooks. The map has no order of its own,
        // hence the sort afterwards.
        for (auto& [key, pair] : pairs_)
            if (pair.reported && (RefreshListeners(pair, stamp) & StayHook(pair.trigger)))
                listening_.push_back({key, &pair});
        std::sort(listening_.begin(), listening_.end(), byKey);
        listeningStamp_ = stamp;
    }
    for (const auto& [key, pair] : listening_)
        if (pair->enteredRound != round_) Emit(Kind::Stay, key, *pair, pair->trigger);
    partnersStale_ = true;
}

// The event takes its own copy of the hooks and collider references, so delivery does not depend
// on the pair, which may already be erased. The snapshot index starts at -1, meaning that no
// points have been asked for. Trigger events carry zero velocities, as their handlers receive only
// the other collider.
void ContactTracker::Emit(Kind kind, uint64_t key, const Pair& pair, bool trigger) {
    const Collider2D* a = pair.a.Get();
    const Collider2D* b = pair.b.Get();
    if (!a || !b) return;
    Event event{kind, trigger, pair.aHooks, pair.bHooks, pair.a, pair.b, key, {0, 0}, {0, 0}, -1};
    if (!trigger) {
        // On enter, the speed of the impact: the velocities from before the step resolved it.
        const bool beforeStep = kind == Kind::Enter;
        auto velocityOf = [beforeStep](const Collider2D& collider) {
            const Rigidbody2D* body = collider.attachedRigidbody();
            if (!body) return Vector2(0, 0);
            if (beforeStep) return body->velocityBeforeStep_;
            return body->body_ ? detail::FromB2(body->body_->GetLinearVelocity()) : body->velocity();
        };
        event.velocityA = velocityOf(*a);
        event.velocityB = velocityOf(*b);
    }
    events_.push_back(event);
}

void ContactTracker::TakeSnapshot(Event& event) {
    Snapshot snapshot;
    // Gathers at most two points over several manifolds, with the normal of the first that has
    // any. A manifold of one point followed by one of two gives the first one's normal and point
    // plus the second one's first point.
    auto add = [&snapshot](const detail::PairManifold& manifold) {
        if (manifold.pointCount > 0 && snapshot.pointCount == 0) snapshot.normal = manifold.normal;
        for (int p = 0; p < manifold.pointCount && snapshot.pointCount < 2; ++p) {
            snapshot.points[snapshot.pointCount] = manifold.points[p];
            snapshot.separations[snapshot.pointCount] = manifold.separations[p];
            ++snapshot.pointCount;
        }
    };
    const Collider2D* a = event.a.Get();
    const Collider2D* b = event.b.Get();
    if (event.kind != Kind::Exit && a && b && a->fixtureBody_) {
        auto fromContact = [&](b2Contact* contact) {
            // Box2D also keeps contacts whose bounding boxes overlap while the shapes do not
            // touch.
            if (!contact->IsTouching()) return false;
            const uint32_t idA = detail::ColliderIdOf(*contact->GetFixtureA());
            const uint32_t idB = detail::ColliderIdOf(*contact->GetFixtureB());
            // Box2D may hold the two fixtures in either order. Passing !aFirst on lets the normal
            // be turned so that it runs from a to b, as Snapshot requires.
            const bool aFirst = idA == a->id_ && idB == b->id_;
            if (!aFirst && !(idA == b->id_ && idB == a->id_)) return false;
            b2WorldManifold world;
            contact->GetWorldManifold(&world);
            add(detail::FromWorldManifold(*contact->GetManifold(), world, !aFirst));
            return true;
        };
        // The pair's one Box2D contact, kept from its begin report; else the body's contacts between the two;
        // else, for pairs only our own pass sees, the manifolds worked out here.
        const auto it = pairs_.find(event.key);
        bool fromBox2D = it != pairs_.end() && it->second.contact && fromContact(it->second.contact);
        // The call stands to the left of the || so that it runs for each edge, even after a hit:
        // two colliders with several fixtures can have several contacts. Contacts with other
        // colliders are turned away by the id check.
        if (!fromBox2D)
            for (b2ContactEdge* edge = a->fixtureBody_->GetContactList(); edge; edge = edge->next)
                fromBox2D = fromContact(edge->contact) || fromBox2D;
        if (!fromBox2D) {
            for (b2Fixture* fa : a->fixtures_)
                for (b2Fixture* fb : b->fixtures_)
                    add(detail::EvaluateManifold(*fa, fa->GetBody()->GetTransform(), *fb, fb->GetBody()->GetTransform()));
        }
    }
    // Stored even when empty, so the other side's request finds an answer and does not repeat the
    // search.
    snapshots_.push_back(snapshot);
    event.snapshot = int(snapshots_.size() - 1);
}

void ContactTracker::FillContacts(const Collision2D& collision) {
    // The round check fails once another Update has run, and the size check fails once Deliver has
    // emptied the list. In both cases the collision keeps a count of 0.
    if (collision.sourceRound_ != round_ || collision.sourceEvent_ >= events_.size()) return;
    Event& event = events_[collision.sourceEvent_];
    if (event.snapshot < 0) TakeSnapshot(event);
    const Snapshot& s = snapshots_[size_t(event.snapshot)];
    collision.contactCount_ = s.pointCount;
    // The snapshot's normal runs from a to b, while a receiver expects it to point towards itself.
    // With a on the left and b on the right it is (1, 0): b gets it unchanged and a gets (-1, 0).
    collision.normal_ = collision.receiverIsA_ ? -s.normal : s.normal;
    for (int p = 0; p < s.pointCount; ++p) {
        collision.points_[p] = s.points[p];
        collision.separations_[p] = s.separations[p];
    }
}

void Collision2D::FillFromSource() const {
    ContactTracker* tracker = source_;
    // Cleared before the call, so the points are looked up once at most, even when the tracker has
    // none to give.
    source_ = nullptr;
    tracker->FillContacts(*this);
}

Collision2D& Collision2D::operator=(const Collision2D& other) {
    if (this == &other) return *this;
    // Done before the fields are read, because contactCount_ and the points of a pending collision
    // hold nothing useful yet.
    other.Fill();
    collider = other.collider;
    otherCollider = other.otherCollider;
    rigidbody = other.rigidbody;
    otherRigidbody = other.otherRigidbody;
    gameObject = other.gameObject;
    transform = other.transform;
    relativeVelocity = other.relativeVelocity;
    // The copy never goes back to the tracker, so its points stay readable after the events are
    // gone.
    source_ = nullptr;
    sourceRound_ = other.sourceRound_;
    sourceEvent_ = other.sourceEvent_;
    receiverIsA_ = other.receiverIsA_;
    contactCount_ = other.contactCount_;
    normal_ = other.normal_;
    // Slots beyond contactCount_ were never set and must not be read.
    for (int p = 0; p < contactCount_; ++p) {
        points_[p] = other.points_[p];
        separations_[p] = other.separations_[p];
    }
    return *this;
}

// The count is 0 until the points are filled, so Fill has to come before the range check. An index
// out of range gives a default contact with null pointers.
ContactPoint2D Collision2D::GetContact(int index) const {
    Fill();
    if (index < 0 || index >= contactCount_) return {};
    ContactPoint2D contact;
    contact.point = points_[index];
    contact.normal = normal_;
    contact.separation = separations_[index];
    contact.relativeVelocity = relativeVelocity;
    contact.collider = collider;
    contact.otherCollider = otherCollider;
    contact.rigidbody = rigidbody;
    contact.otherRigidbody = otherRigidbody;
    return contact;
}

namespace {
// Takes flags instead of the event kind because Kind is private to ContactTracker and this is a
// free function.
uint16_t HookOf(bool enter, bool stay, bool trigger) {
    return enter ? EnterHook(trigger) : stay ? StayHook(trigger) : ExitHook(trigger);
}
}  // namespace

void ContactTracker::Deliver() {
    // Box2D is unlocked here, so handlers may destroy, disable, teleport or retype; none of that touches this list.
    for (size_t i = 0; i < events_.size(); ++i) {
        // A copy: a handler may run another step, which refills the list.
        const Event event = events_[i];
        Collider2D* a = event.a.Get();
        Collider2D* b = event.b.Get();
        if (!a || !b) continue;
        const uint16_t hook = HookOf(event.kind == Kind::Enter, event.kind == Kind::Stay, event.trigger);
        if (event.aHooks & hook) DeliverSide(event, uint32_t(i), hook, *a, *b, true);
        // Looked up again because handlers on the first side may have destroyed either collider.
        a = event.a.Get();
        b = event.b.Get();
        if ((event.bHooks & hook) && a && b) DeliverSide(event, uint32_t(i), hook, *b, *a, false);
    }
    events_.clear();
    snapshots_.clear();
}

void ContactTracker::DeliverSide(const Event& event, uint32_t eventIndex, uint16_t hook, Collider2D& receiver,
                                 Collider2D& other, bool receiverIsA) {
    if (!Alive(receiver.gameObject())) return;
    // An exit is still delivered when the other object was deactivated or is being destroyed, so
    // the receiver learns that the touch ended.
    if (event.kind != Kind::Exit && !Alive(other.gameObject())) return;

    Collision2D collision;
    if (!event.trigger) {
        collision.collider = &other;
        collision.otherCollider = &receiver;
        collision.rigidbody = other.attachedRigidbody();
        collision.otherRigidbody = receiver.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        collision.transform = &other.transform();
        // The other body's velocity minus the receiver's. If a moves at (3, 0) and b rests, a
        // receives (-3, 0) and b receives (3, 0).
        collision.relativeVelocity =
            receiverIsA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
        // An exit keeps a null source, so its contact count is 0 without a visit to the tracker.
        if (event.kind != Kind::Exit) {
            collision.source_ = this;
            collision.sourceRound_ = round_;
            collision.sourceEvent_ = eventIndex;
            collision.receiverIsA_ = receiverIsA;
        }
    }

    GameObject* targets[2] = {&receiver.gameObject(), nullptr};
    if (Rigidbody2D* body = receiver.attachedRigidbody(); body && &body->gameObject() != targets[0])
        targets[1] = &body->gameObject();
    for (GameObject* target : targets) {
        if (!target) continue;
        // Index loop: a handler may add components to this object.
        // The receiver was alive above; a body's object is looked at once, then again after each call.
        if (target != targets[0] && !Alive(*target)) continue;
        for (size_t c = 0; c < target->components().size(); ++c) {
            Component* component = target->components()[c].get();
            // The event's hooks only say that some component on this side listens, so each one is
            // checked here. This also skips components that an earlier handler disabled or
            // destroyed.
            if (!(component->hooks() & hook) || !component->enabled() || component->isPendingDestroy()) continue;
            // An earlier handler may have deactivated or destroyed this object. That ends its loop
            // only; the body's object is checked separately.
            if (!Alive(*target)) break;
            // Caught per call, so a handler that throws is logged and the remaining components and
            // events still get their turn.
            try {
                switch (hook) {
                    case Component::kTriggerEnter: component->OnTriggerEnter2D(other); break;
                    case Component::kTriggerStay: component->OnTriggerStay2D(other); break;
                    case Component::kTriggerExit: component->OnTriggerExit2D(other); break;
                    case Component::kCollisionEnter: component->OnCollisionEnter2D(collision); break;
                    case Component::kCollisionStay: component->OnCollisionStay2D(collision); break;
                    default: component->OnCollisionExit2D(collision); break;
                }
            } catch (const std::exception& e) {
                Log::Error(std::string(HookName(hook)) + " of '" + target->name + "' failed: " + e.what());
            } catch (...) {
                Log::Error(std::string(HookName(hook)) + " of '" + target->name + "' failed");
            }
        }
    }
}

bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
    // pairs_ changes only with a step, so the flags are checked here to let a collider switched
    // off since then answer no at once.
    if (&a == &b || !a.simEnabled_ || !b.simEnabled_) return false;
    const uint64_t key = a.id_ < b.id_ ? KeyOf(a.id_, b.id_) : KeyOf(b.id_, a.id_);
    const auto it = pairs_.find(key);
    return it != pairs_.end() && it->second.reported && it->second.a && it->second.b;
}

void ContactTracker::Partners(const Collider2D& collider, std::vector<Collider2D*>& out) const {
    if (partnersStale_) {
        // Built on the first question after a step: each pair listed under both of its colliders.
        partners_.clear();
        for (const auto& [key, pair] : pairs_) {
            if (!pair.reported) continue;
            // The pair of ids 2 and 5 gives two entries: 2 in the upper half leading to collider
            // 5, and 5 in the upper half leading to collider 2.
            const uint64_t low = key >> 32, high = key & 0xffffffffu;
            partners_.push_back({(low << 32) | high, pair.b});
            partners_.push_back({(high << 32) | low, pair.a});
        }
        std::sort(partners_.begin(), partners_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        partnersStale_ = false;
    }
    // Entries of one collider form a single run from id << 32 up to the same value with all lower
    // bits set, ordered by partner id. Matches are appended to out, which is not emptied first,
    // and partners gone or switched off since the list was built are left out.
    const uint64_t first = uint64_t(collider.id_) << 32, last = first | 0xffffffffu;
    auto it = std::lower_bound(partners_.begin(), partners_.end(), first,
                               [](const auto& entry, uint64_t value) { return entry.first < value; });
    for (; it != partners_.end() && it->first <= last; ++it)
        if (Collider2D* partner = it->second.Get(); partner && partner->simEnabled_) out.push_back(partner);
}

}  // namespace engine
