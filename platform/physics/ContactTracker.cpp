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
    candidates_.clear();
    touching_.clear();
    events_.clear();
    snapshots_.clear();
    partners_.clear();
    partnersStale_ = true;
}

void ContactTracker::GatherBox2D(b2World& world) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = Owner(fa);
        Collider2D* b = Owner(fb);
        if (!a || !b || a == b) continue;
        if (a->id_ > b->id_) {
            std::swap(a, b);
            std::swap(fa, fb);
        }
        candidates_.push_back({KeyOf(a->id_, b->id_), a, b, fa, fb, contact, a->isTrigger_ || b->isTrigger_});
    }
}

void ContactTracker::GatherKinematic(PhysicsWorld& world) {
    // Box2D pairs nothing unless one body is dynamic; kinematic bodies against kinematic or static ones are ours.
    struct Finder : b2QueryCallback {
        ContactTracker* tracker;
        b2Fixture* fixture;
        Collider2D* collider;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* body = fixture->GetBody();
            b2Body* otherBody = other->GetBody();
            if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return true;
            // Two kinematic bodies: the one with the lower address runs the test.
            if (otherBody->GetType() == b2_kinematicBody && otherBody < body) return true;
            Collider2D* otherCollider = Owner(other);
            if (!otherCollider || otherCollider == collider || !ContactFilter::Allows(*collider, *otherCollider))
                return true;
            if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                               otherBody->GetTransform()))
                return true;
            Collider2D* a = collider;
            Collider2D* b = otherCollider;
            b2Fixture* fa = fixture;
            b2Fixture* fb = other;
            if (a->id_ > b->id_) {
                std::swap(a, b);
                std::swap(fa, fb);
            }
            tracker->candidates_.push_back(
                {KeyOf(a->id_, b->id_), a, b, fa, fb, nullptr, a->isTrigger_ || b->isTrigger_});
            return true;
        }
    } finder;
    finder.tracker = this;
    for (Rigidbody2D* rb : world.bodies()) {
        if (rb->type_ != RigidbodyType2D::Kinematic || !rb->body_ || !rb->body_->IsEnabled()) continue;
        for (b2Fixture* fixture = rb->body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            Collider2D* collider = Owner(fixture);
            if (!collider || !collider->simEnabled_) continue;
            finder.fixture = fixture;
            finder.collider = collider;
            world.box2d().QueryAABB(&finder, fixture->GetAABB(0));
        }
    }
}

void ContactTracker::Update(PhysicsWorld& world) {
    candidates_.clear();
    events_.clear();
    snapshots_.clear();
    GatherBox2D(world.box2d());

    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& x, const Candidate& y) { return x.key < y.key; });

    // Walk this step's pairs and the last step's side by side: new ones enter, common ones stay, the rest exit.
    std::vector<Touch> next;
    next.reserve(candidates_.size());
    size_t old = 0;
    auto exitOld = [&](const Touch& touch) {
        Collider2D* a = touch.a.Get();
        Collider2D* b = touch.b.Get();
        if (a && b) Emit(Kind::Exit, touch.trigger, *a, *b, nullptr, 0);
    };
    for (size_t i = 0; i < candidates_.size();) {
        size_t end = i + 1;
        while (end < candidates_.size() && candidates_[end].key == candidates_[i].key) ++end;
        const Candidate& pair = candidates_[i];
        while (old < touching_.size() && touching_[old].key < pair.key) exitOld(touching_[old++]);
        if (old < touching_.size() && touching_[old].key == pair.key) {
            if (touching_[old].trigger == pair.trigger) {
                Emit(Kind::Stay, pair.trigger, *pair.a, *pair.b, &candidates_[i], end - i);
            } else {
                exitOld(touching_[old]);
                Emit(Kind::Enter, pair.trigger, *pair.a, *pair.b, &candidates_[i], end - i);
            }
            ++old;
        } else {
            Emit(Kind::Enter, pair.trigger, *pair.a, *pair.b, &candidates_[i], end - i);
        }
        next.push_back({pair.key, Ref<Collider2D>(pair.a), Ref<Collider2D>(pair.b), pair.trigger});
        i = end;
    }
    while (old < touching_.size()) exitOld(touching_[old++]);
    touching_.swap(next);
    partnersStale_ = true;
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
}  // namespace

void ContactTracker::Emit(Kind kind, bool trigger, Collider2D& a, Collider2D& b, const Candidate* run,
                          size_t runLength) {
    const bool aListens = Listens(a), bListens = Listens(b);
    if (!aListens && !bListens) return;
    const int snapshot = trigger ? -1 : TakeSnapshot(kind, a, b, run, runLength);
    events_.push_back({kind, trigger, aListens, bListens, Ref<Collider2D>(&a), Ref<Collider2D>(&b), snapshot});
}

int ContactTracker::TakeSnapshot(Kind kind, const Collider2D& a, const Collider2D& b, const Candidate* run,
                                 size_t runLength) {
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
    for (size_t i = 0; i < runLength; ++i) {
        const Candidate& pair = run[i];
        detail::PairManifold manifold;
        if (pair.contact) {
            b2WorldManifold world;
            pair.contact->GetWorldManifold(&world);
            manifold = detail::FromWorldManifold(*pair.contact->GetManifold(), world,
                                                 pair.contact->GetFixtureA() != pair.fixtureA);
        } else {
            manifold = detail::EvaluateManifold(*pair.fixtureA, pair.fixtureA->GetBody()->GetTransform(),
                                                *pair.fixtureB, pair.fixtureB->GetBody()->GetTransform());
        }
        for (int p = 0; p < manifold.pointCount && snapshot.pointCount < Snapshot::kMaxPoints; ++p) {
            snapshot.points[snapshot.pointCount] = manifold.points[p];
            snapshot.normals[snapshot.pointCount] = manifold.normal;
            snapshot.separations[snapshot.pointCount] = manifold.separations[p];
            ++snapshot.pointCount;
        }
    }
    snapshots_.push_back(snapshot);
    return int(snapshots_.size() - 1);
}

void ContactTracker::Deliver() {
    // Handlers may add events' worth of changes (destroy, disable, teleport): none of them touch this list.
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
    const auto it = std::lower_bound(touching_.begin(), touching_.end(), key,
                                     [](const Touch& t, uint64_t k) { return t.key < k; });
    return it != touching_.end() && it->key == key && it->a && it->b;
}

void ContactTracker::Partners(const Collider2D& collider, std::vector<Collider2D*>& out) const {
    if (partnersStale_) {
        // Built on the first question after a step: each pair listed under both of its colliders.
        partners_.clear();
        for (const Touch& touch : touching_) {
            partners_.push_back({uint32_t(touch.key >> 32), touch.b});
            partners_.push_back({uint32_t(touch.key & 0xffffffffu), touch.a});
        }
        std::stable_sort(partners_.begin(), partners_.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        partnersStale_ = false;
    }
    const auto range = std::equal_range(partners_.begin(), partners_.end(), std::make_pair(collider.id_, Ref<Collider2D>()),
                                        [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto it = range.first; it != range.second; ++it)
        if (Collider2D* partner = it->second.Get(); partner && partner->simEnabled_) out.push_back(partner);
}

}  // namespace engine
