#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace {
Collider2D* Owner(const b2Fixture* fixture) { return detail::ColliderOf(*fixture); }

bool Alive(const GameObject& object) { return object.activeInHierarchy() && !object.isPendingDestroy(); }

uint64_t KeyOf(uint32_t lowId, uint32_t highId) { return (uint64_t(lowId) << 32) | highId; }
}  // namespace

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
        ++Find(key, *fa, *fb).box2dContacts;
    } else {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) return;
        if (it->second.box2dContacts > 0) --it->second.box2dContacts;
    }
    changed_.push_back(key);
}

void ContactTracker::Overlap(b2Fixture* fixture, b2Fixture* other) {
    b2Body* body = fixture->GetBody();
    b2Body* otherBody = other->GetBody();
    if (body == otherBody) return;
    Collider2D* collider = Owner(fixture);
    Collider2D* otherCollider = Owner(other);
    if (!collider || !otherCollider || !ContactFilter::Allows(*collider, *otherCollider)) return;
    if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, body->GetTransform(), otherBody->GetTransform()))
        return;
    if (collider->id_ > otherCollider->id_) {
        std::swap(fixture, other);
        std::swap(collider, otherCollider);
    }
    const uint64_t key = KeyOf(collider->id_, otherCollider->id_);
    Find(key, *fixture, *other);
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
    if (!anyKinematic) return;
    std::sort(still_.begin(), still_.end(),
              [](const Still& x, const Still& y) { return x.box.lowerBound.x < y.box.lowerBound.x; });
    activeKinematic_.clear();
    activeStatic_.clear();
    for (const Still& entry : still_) {
        auto expired = [&](const Still* other) { return other->box.upperBound.x < entry.box.lowerBound.x; };
        std::erase_if(activeKinematic_, expired);
        std::erase_if(activeStatic_, expired);
        auto test = [&](const Still* other) {
            if (other->box.lowerBound.y <= entry.box.upperBound.y && other->box.upperBound.y >= entry.box.lowerBound.y)
                Overlap(entry.fixture, other->fixture);
        };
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
// A side listens when its object (or its body's object) has a component other than the physics ones.
bool Listens(const Collider2D& collider) {
    const Rigidbody2D* body = collider.attachedRigidbody();
    auto foreign = [&](const GameObject& object) {
        for (const auto& owned : object.components()) {
            const Component* c = owned.get();
            if (c != &object.transform() && c != &collider && c != body) return true;
        }
        return false;
    };
    if (foreign(collider.gameObject())) return true;
    return body && &body->gameObject() != &collider.gameObject() && foreign(body->gameObject());
}

// Changes whenever a component may have come or gone, or a collider may have changed body.
uint64_t ListenStamp() { return ObjectRegistry::changeCount() + Transform::hierarchyVersion(); }

void SortUnique(std::vector<uint64_t>& keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}
}  // namespace

bool ContactTracker::RefreshListeners(Pair& pair, uint64_t stamp) {
    if (pair.listenStamp != stamp) {
        const Collider2D* a = pair.a.Get();
        const Collider2D* b = pair.b.Get();
        pair.aListens = a && Listens(*a);
        pair.bListens = b && Listens(*b);
        pair.listenStamp = stamp;
    }
    return pair.aListens || pair.bListens;
}

void ContactTracker::Update(PhysicsWorld& world) {
    events_.clear();
    snapshots_.clear();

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
        Pair& pair = pairs_[key];
        pair.foundByOwnPass = true;
        const Collider2D* a = pair.a.Get();
        const Collider2D* b = pair.b.Get();
        const bool retyped = a && b && pair.reported && pair.trigger != (a->isTrigger_ || b->isTrigger_);
        if (retyped || !std::binary_search(ownLast_.begin(), ownLast_.end(), key)) changed_.push_back(key);
    }
    ownLast_.swap(ownFound_);

    // Enter and exit, in key order.
    SortUnique(changed_);
    const uint64_t stamp = ListenStamp();
    std::vector<uint64_t> entered;
    bool listeningChanged = false;
    for (uint64_t key : changed_) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        Pair& pair = it->second;
        const Collider2D* a = pair.a.Get();
        const Collider2D* b = pair.b.Get();
        const bool touching = a && b && (pair.box2dContacts > 0 || pair.foundByOwnPass);
        const bool trigger = a && b && (a->isTrigger_ || b->isTrigger_);
        const bool listens = a && b && RefreshListeners(pair, stamp);
        if (pair.reported && (!touching || trigger != pair.trigger) && listens) Emit(Kind::Exit, pair, pair.trigger);
        if (touching && (!pair.reported || trigger != pair.trigger)) {
            if (listens) Emit(Kind::Enter, pair, trigger);
            entered.push_back(key);
        }
        if (listens && pair.reported != touching) listeningChanged = true;
        pair.reported = touching;
        pair.trigger = trigger;
        if (!touching && pair.box2dContacts == 0 && !pair.foundByOwnPass) pairs_.erase(it);
    }
    changed_.clear();

    // Stay, every step, for the pairs someone listens to.
    if (listeningChanged || stamp != listeningStamp_) {
        listening_.clear();
        for (auto& [key, pair] : pairs_)
            if (pair.reported && RefreshListeners(pair, stamp)) listening_.push_back(key);
        std::sort(listening_.begin(), listening_.end());
        listeningStamp_ = stamp;
    }
    for (uint64_t key : listening_) {
        if (std::binary_search(entered.begin(), entered.end(), key)) continue;
        auto it = pairs_.find(key);
        if (it != pairs_.end() && it->second.a && it->second.b) Emit(Kind::Stay, it->second, it->second.trigger);
    }
    partnersStale_ = true;
}

void ContactTracker::Emit(Kind kind, const Pair& pair, bool trigger) {
    const Collider2D* a = pair.a.Get();
    const Collider2D* b = pair.b.Get();
    if (!a || !b) return;
    const int snapshot = trigger ? -1 : TakeSnapshot(kind, *a, *b);
    events_.push_back({kind, trigger, pair.aListens, pair.bListens, pair.a, pair.b, snapshot});
}

int ContactTracker::TakeSnapshot(Kind kind, const Collider2D& a, const Collider2D& b) {
    Snapshot snapshot;
    // On enter, the speed of the impact: the velocities from before the step resolved it.
    const bool beforeStep = kind == Kind::Enter;
    auto velocityOf = [beforeStep](const Collider2D& collider) {
        const Rigidbody2D* body = collider.attachedRigidbody();
        if (!body) return Vector2(0, 0);
        return beforeStep ? detail::FromB2(body->velocityBeforeStep_) : body->velocity();
    };
    snapshot.velocityA = velocityOf(a);
    snapshot.velocityB = velocityOf(b);
    auto add = [&snapshot](const detail::PairManifold& manifold) {
        for (int p = 0; p < manifold.pointCount && snapshot.pointCount < Snapshot::kMaxPoints; ++p) {
            snapshot.points[snapshot.pointCount] = manifold.points[p];
            snapshot.normals[snapshot.pointCount] = manifold.normal;
            snapshot.separations[snapshot.pointCount] = manifold.separations[p];
            ++snapshot.pointCount;
        }
    };
    if (kind != Kind::Exit && a.fixtureBody_) {
        // Box2D's contacts between the two, or, for pairs only our pass sees, the manifolds worked out here.
        bool fromBox2D = false;
        for (b2ContactEdge* edge = a.fixtureBody_->GetContactList(); edge; edge = edge->next) {
            b2Contact* contact = edge->contact;
            if (!contact->IsTouching()) continue;
            const uint32_t idA = detail::ColliderIdOf(*contact->GetFixtureA());
            const uint32_t idB = detail::ColliderIdOf(*contact->GetFixtureB());
            const bool aFirst = idA == a.id_ && idB == b.id_;
            if (!aFirst && !(idA == b.id_ && idB == a.id_)) continue;
            b2WorldManifold world;
            contact->GetWorldManifold(&world);
            add(detail::FromWorldManifold(*contact->GetManifold(), world, !aFirst));
            fromBox2D = true;
        }
        if (!fromBox2D) {
            for (b2Fixture* fa : a.fixtures_)
                for (b2Fixture* fb : b.fixtures_)
                    add(detail::EvaluateManifold(*fa, fa->GetBody()->GetTransform(), *fb, fb->GetBody()->GetTransform()));
        }
    }
    snapshots_.push_back(snapshot);
    return int(snapshots_.size() - 1);
}

void ContactTracker::Deliver() {
    // Box2D is unlocked here, so handlers may destroy, disable, teleport or retype; none of that touches this list.
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event event = events_[i];
        Collider2D* a = event.a.Get();
        Collider2D* b = event.b.Get();
        if (!a || !b) continue;
        if (event.aListens) DeliverSide(event, *a, *b, true);
        if (event.bListens) DeliverSide(event, *b, *a, false);
    }
    events_.clear();
    snapshots_.clear();
}

void ContactTracker::DeliverSide(const Event& event, Collider2D& receiver, Collider2D& other, bool receiverIsA) {
    if (!Alive(receiver.gameObject())) return;
    if (event.kind != Kind::Exit && !Alive(other.gameObject())) return;

    Collision2D collision;
    if (!event.trigger) {
        collision.collider = &other;
        collision.otherCollider = &receiver;
        collision.rigidbody = other.attachedRigidbody();
        collision.otherRigidbody = receiver.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        collision.transform = &other.transform();
        if (event.snapshot >= 0 && event.kind != Kind::Exit) {
            const Snapshot& s = snapshots_[size_t(event.snapshot)];
            collision.relativeVelocity = receiverIsA ? s.velocityB - s.velocityA : s.velocityA - s.velocityB;
            for (int p = 0; p < s.pointCount; ++p) {
                ContactPoint2D contact;
                contact.point = s.points[p];
                contact.normal = receiverIsA ? -s.normals[p] : s.normals[p];
                contact.separation = s.separations[p];
                contact.relativeVelocity = collision.relativeVelocity;
                contact.collider = collision.collider;
                contact.otherCollider = collision.otherCollider;
                contact.rigidbody = collision.rigidbody;
                contact.otherRigidbody = collision.otherRigidbody;
                collision.contacts.push_back(contact);
            }
        } else if (event.snapshot >= 0) {
            const Snapshot& s = snapshots_[size_t(event.snapshot)];
            collision.relativeVelocity = receiverIsA ? s.velocityB - s.velocityA : s.velocityA - s.velocityB;
        }
    }

    GameObject* targets[2] = {&receiver.gameObject(), nullptr};
    if (Rigidbody2D* body = receiver.attachedRigidbody(); body && &body->gameObject() != targets[0])
        targets[1] = &body->gameObject();
    for (GameObject* target : targets) {
        if (!target) continue;
        // Index loop: a handler may add components to this object.
        for (size_t c = 0; c < target->components().size(); ++c) {
            if (!Alive(*target)) break;
            Component* component = target->components()[c].get();
            if (!component->enabled() || component->isPendingDestroy()) continue;
            const char* hook = "";
            try {
                switch (event.kind) {
                    case Kind::Enter:
                        hook = event.trigger ? "OnTriggerEnter2D" : "OnCollisionEnter2D";
                        if (event.trigger) component->OnTriggerEnter2D(other);
                        else component->OnCollisionEnter2D(collision);
                        break;
                    case Kind::Stay:
                        hook = event.trigger ? "OnTriggerStay2D" : "OnCollisionStay2D";
                        if (event.trigger) component->OnTriggerStay2D(other);
                        else component->OnCollisionStay2D(collision);
                        break;
                    case Kind::Exit:
                        hook = event.trigger ? "OnTriggerExit2D" : "OnCollisionExit2D";
                        if (event.trigger) component->OnTriggerExit2D(other);
                        else component->OnCollisionExit2D(collision);
                        break;
                }
            } catch (const std::exception& e) {
                Log::Error(std::string(hook) + " of '" + target->name + "' failed: " + e.what());
            } catch (...) {
                Log::Error(std::string(hook) + " of '" + target->name + "' failed");
            }
        }
    }
}

bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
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
            const uint64_t low = key >> 32, high = key & 0xffffffffu;
            partners_.push_back({(low << 32) | high, pair.b});
            partners_.push_back({(high << 32) | low, pair.a});
        }
        std::sort(partners_.begin(), partners_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        partnersStale_ = false;
    }
    const uint64_t first = uint64_t(collider.id_) << 32, last = first | 0xffffffffu;
    auto it = std::lower_bound(partners_.begin(), partners_.end(), first,
                               [](const auto& entry, uint64_t value) { return entry.first < value; });
    for (; it != partners_.end() && it->first <= last; ++it)
        if (Collider2D* partner = it->second.Get(); partner && partner->simEnabled_) out.push_back(partner);
}

}  // namespace engine
