/*
 * Ties a collider to the physics world. On joining, it takes the nearest rigid body above or makes
 * a static body of its own, and hangs fixtures on it built from the subclass's shapes. A change of
 * geometry or of pose relative to the body rebuilds the fixtures, while disabling and layer
 * changes only refilter them. The attach and rebuild steps share the body pointers, and fixtures
 * have to go while the body that carries them still exists. Bounds, point tests and casts compute
 * fresh world shapes instead of reading the fixtures.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/PhysicsQuery.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {

using detail::Affine2D;

Collider2D::~Collider2D() {
    // OnDestroy may have left the world already; the null pointer keeps that from happening twice.
    if (world_) LeaveWorld();
}

void Collider2D::OnEnable() {
    simEnabled_ = true;
    if (!world_) JoinWorld();
    else Refilter();
}

void Collider2D::OnDisable() {
    // Disabling filters the fixtures out (contacts end at the next step) and keeps them for re-enabling.
    simEnabled_ = false;
    Refilter();
}

void Collider2D::OnDestroy() {
    if (world_) LeaveWorld();
}

void Collider2D::JoinWorld() {
    world_ = &PhysicsWorld::Of(gameObject());
    id_ = world_->NextColliderId();
    layer_ = gameObject().layer;
    world_->Add(*this);
    // Comes after the id is taken, because the fixtures made here carry it in their filter.
    Reattach();
}

void Collider2D::LeaveWorld() {
    // Detach reaches the Box2D world through world_, so the pointer is cleared last.
    Detach();
    world_->Remove(*this);
    world_ = nullptr;
}

// Only clears pointers: no Box2D object is destroyed and the attached body is not told. With
// world_ null, OnDestroy and the destructor then skip LeaveWorld.
void Collider2D::ForgetWorld() {
    world_ = nullptr;
    attached_ = nullptr;
    ownBody_ = nullptr;
    fixtureBody_ = nullptr;
    fixtures_.clear();
    built_ = false;
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        Rigidbody2D* body = t->gameObject().GetComponent<Rigidbody2D>();
        // A body marked as leaving is passed over, so the collider moves on to the next one up or
        // becomes static.
        if (body && !body->leaving_) return body;
    }
    return nullptr;
}

b2Body* Collider2D::targetBody() const { return attached_ ? attached_->body_ : ownBody_; }

void Collider2D::Reattach() {
    Rigidbody2D* body = FindRigidbody();
    // Skips the work only if the same rigid body is found and the built fixtures sit on the
    // current target. A collider still waiting for its body has built_ false and so goes on.
    if (body == attached_ && built_ && fixtureBody_ == targetBody() && (body || ownBody_)) return;
    // Has to precede the destruction of the own body below: Box2D frees a body's fixtures with it,
    // which would leave fixtures_ dangling.
    DestroyFixtures();
    if (attached_ != body) {
        if (attached_) {
            Rigidbody2D* previous = attached_;
            std::erase(previous->colliders_, this);
            // The links are cut on both sides before the old body hears of the change, so it no
            // longer finds this collider in its list.
            attached_ = nullptr;
            previous->FixturesChanged();
        }
        attached_ = body;
        if (body) body->colliders_.push_back(this);
    }
    if (body && ownBody_) {
        world_->box2d().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    if (!body && !ownBody_) PlaceOwnBody();
    RebuildFixtures();
}

void Collider2D::Detach() {
    DestroyFixtures();
    if (ownBody_) {
        world_->box2d().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    if (attached_) {
        Rigidbody2D* previous = attached_;
        std::erase(previous->colliders_, this);
        attached_ = nullptr;
        previous->FixturesChanged();
    }
    built_ = false;
}

void Collider2D::PlaceOwnBody() {
    const Vector3 p = transform().position();
    b2BodyDef def;
    def.type = b2_staticBody;
    // Box2D asserts that a new body's position is finite, so a bad one starts at the origin until
    // SyncFromTransform sees a finite position.
    def.position = detail::IsFinite({p.x, p.y}) ? b2Vec2(p.x, p.y) : b2Vec2(0, 0);
    def.angle = detail::PlaneAngle(transform().rotation());
    ownBody_ = world_->box2d().CreateBody(&def);
}

// Maps the collider's local space to the world and from there into the body's frame. That frame
// holds only position and angle, so scale stays in the result and ends up in the shapes. With the
// body at x = 5 and the collider at x = 7, both unrotated, the collider's origin lands at 2.
Affine2D Collider2D::ComputeToBody() const {
    const Transform& frame = attached_ ? attached_->transform() : transform();
    const Vector3 p = frame.position();
    return detail::WorldToFrame({p.x, p.y}, detail::PlaneAngle(frame.rotation())).Then(detail::WorldAffine(transform()));
}

void Collider2D::DestroyFixtures() {
    // fixtureBody_ may be null here only while fixtures_ is empty, when the loop does not run.
    for (b2Fixture* fixture : fixtures_) fixtureBody_->DestroyFixture(fixture);
    fixtures_.clear();
    fixtureBody_ = nullptr;
}

void Collider2D::RebuildFixtures() {
    DestroyFixtures();
    built_ = false;
    b2Body* body = targetBody();
    if (!body) return;  // the body above is not made yet; it attaches us when it is
    fixtureBody_ = body;
    builtToBody_ = ComputeToBody();
    // Set even if no shape comes out, so a collider squashed to nothing is not rebuilt until its
    // map to the body changes or a setter asks for it.
    built_ = true;
    chainStamp_ = detail::ChainStamp(transform());
    detail::ShapeList shapes;
    BuildShapes(builtToBody_, usesSkin() ? world_->contactOffset() : 0.f, shapes);
    for (const auto& shape : shapes) {
        b2FixtureDef def;
        // CreateFixture copies the shape, so the local list may end with this function.
        def.shape = &detail::AsB2(shape);
        def.density = 1.f;
        def.friction = material_.friction;
        def.restitution = material_.bounciness;
        def.restitutionThreshold = world_->velocityThreshold();
        def.isSensor = isTrigger_;
        def.filter = detail::FilterCarryingId(id_);
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(body->CreateFixture(&def));
    }
    // A shape that grew or moved must push what rests against it, asleep or not.
    if (body->GetType() == b2_staticBody) world_->WakeAround(*body);
    else body->SetAwake(true);
    if (attached_) attached_->FixturesChanged();
}

void Collider2D::Refilter() {
    for (b2Fixture* fixture : fixtures_) fixture->Refilter();
}

// Without a world or a target body nothing is lost: the new values are read when the fixtures are
// first built.
void Collider2D::GeometryChanged() {
    if (world_ && targetBody()) RebuildFixtures();
}

void Collider2D::SyncFromTransform(bool force) {
    // Compared ahead of the early return, so a new layer is noticed even when the stamp stands
    // still.
    if (gameObject().layer != layer_) {
        layer_ = gameObject().layer;
        Refilter();
    }
    const uint64_t stamp = detail::ChainStamp(transform());
    if (!force && stamp == chainStamp_) return;
    chainStamp_ = stamp;
    if (ownBody_) {
        const Vector3 p = transform().position();
        const float angle = detail::PlaneAngle(transform().rotation());
        // Moves the static body only if its pose really differs, so a change that leaves it in
        // place wakes nothing.
        if (detail::IsFinite({p.x, p.y}) &&
            (ownBody_->GetPosition() != b2Vec2(p.x, p.y) || ownBody_->GetAngle() != angle)) {
            ownBody_->SetTransform({p.x, p.y}, angle);
            world_->WakeAround(*ownBody_);
        }
    }
    if (!targetBody()) return;
    // A collider that moves together with its body keeps the same relative map and its fixtures.
    // Moving both by 5 changes the stamp but not the map; scaling the collider changes the map and
    // rebuilds.
    if (!built_ || !ComputeToBody().ApproximatelyEquals(builtToBody_)) RebuildFixtures();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // Fresh fixtures end the old contacts and begin new ones, so a touching pair changes kind.
    GeometryChanged();
    if (attached_) attached_->ApplySleepRule();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    GeometryChanged();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetFriction(material.friction);
        fixture->SetRestitution(material.bounciness);
    }
    // Contacts mix their friction and bounce when they begin: refresh the live ones.
    if (!fixtureBody_) return;
    for (b2ContactEdge* edge = fixtureBody_->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // The list holds every contact of the body, including those of other colliders on it, so
        // contacts with none of our fixtures on either side are skipped.
        if (std::find(fixtures_.begin(), fixtures_.end(), contact->GetFixtureA()) == fixtures_.end() &&
            std::find(fixtures_.begin(), fixtures_.end(), contact->GetFixtureB()) == fixtures_.end())
            continue;
        contact->ResetFriction();
        contact->ResetRestitution();
    }
}

// Uses the transform as it stands now and no skin, so the result can differ from the fixtures
// until the next sync.
detail::ShapeList Collider2D::WorldShapes() const {
    detail::ShapeList shapes;
    BuildShapes(detail::WorldAffine(transform()), 0.f, shapes);
    return shapes;
}

Bounds Collider2D::bounds() const {
    const detail::ShapeList shapes = WorldShapes();
    const Vector3 p = transform().position();
    // Without shapes the box has zero size and sits at the transform's position, leaving the
    // offset out.
    if (shapes.empty()) return Bounds(p, {0, 0, 0});
    b2AABB box = detail::ExactAABB(detail::AsB2(shapes.front()), 0, b2Transform({0, 0}, b2Rot(0)));
    for (const auto& shape : shapes) box.Combine(detail::ExactAABB(detail::AsB2(shape), 0, b2Transform({0, 0}, b2Rot(0))));
    const b2Vec2 center = box.GetCenter(), extents = box.GetExtents();
    // Box2D extents are half sizes, hence the doubling: 0.5 gives a size of 1.
    return Bounds({center.x, center.y, p.z}, {2 * extents.x, 2 * extents.y, 0});
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return world_ && world_ == other.world_ && world_->contacts().IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
    if (!world_ || !simEnabled_) return false;
    std::vector<Collider2D*> partners;
    world_->contacts().Partners(*this, partners);
    // Layer 3 with mask 8 gives 8 >> 3 = 1, a match. The unsigned cast keeps the sign bit of a
    // mask like -1 from being copied in, and & 31 keeps the shift in range.
    return std::any_of(partners.begin(), partners.end(),
                       [&](Collider2D* other) { return (uint32_t(layerMask) >> (other->gameObject().layer & 31)) & 1u; });
}

int Collider2D::GetContacts(std::span<Collider2D*> results) const {
    if (!world_ || !simEnabled_) return 0;
    std::vector<Collider2D*> partners;
    world_->contacts().Partners(*this, partners);
    const size_t count = std::min(partners.size(), results.size());
    std::copy_n(partners.begin(), count, results.begin());
    return int(count);
}

int Collider2D::GetContacts(std::vector<Collider2D*>& results) const {
    results.clear();
    if (world_ && simEnabled_) world_->contacts().Partners(*this, results);
    return int(results.size());
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!simEnabled_) return false;
    // The shapes are already in world space, so the point is tested under an identity transform.
    const b2Transform identity({0, 0}, b2Rot(0));
    for (const auto& shape : WorldShapes())
        if (detail::AsB2(shape).TestPoint(identity, detail::ToB2(point))) return true;
    return false;
}

int Collider2D::Cast(Vector2 direction, std::vector<RaycastHit2D>& results, float distance) const {
    results.clear();
    if (!world_ || !simEnabled_) return 0;
    detail::QueryFilter filter;
    filter.layerMask = Physics2D::GetLayerCollisionMask(gameObject().layer);
    // Leaves out the other colliders on the same body; ignoreCollider still names this one when
    // the target body is null.
    filter.ignoreBody = targetBody();
    filter.ignoreCollider = this;
    const detail::ShapeList shapes = WorldShapes();
    PhysicsWorld* worlds[] = {world_};
    results = detail::CastShapes(shapes, Vector2(bounds().center), direction, distance, filter, worlds);
    return int(results.size());
}

}  // namespace engine
