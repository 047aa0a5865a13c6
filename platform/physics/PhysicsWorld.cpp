/*
 * Runs the Box2D world of one scene and keeps lists of the bodies and colliders in it. Step is the
 * main path: changed settings first, then strays, hierarchy and moved transforms, then the solver,
 * and last contact updates and delivery. Of ties a world to its scene on first use, and Live lists
 * the worlds of the active and persistent scenes. Each component stores its index in its list,
 * which Add and Remove must keep right.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {
namespace {
// Solver passes per step: more passes give firmer contacts and cost more time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D* Owner(const b2Fixture* fixture) { return detail::ColliderOf(*fixture); }
}  // namespace

// One lookup is enough because the matrix is symmetric. layer_ is the collider's stored copy,
// while queries read the game object's layer, so the two can differ until the copy is refreshed.
bool ContactFilter::Allows(const Collider2D& a, const Collider2D& b) {
    return a.simEnabled_ && b.simEnabled_ && Physics2D::LayersCollide(a.layer_, b.layer_);
}

bool ContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = Owner(fixtureA);
    const Collider2D* b = Owner(fixtureB);
    return a && b && Allows(*a, *b);
}

PhysicsWorld::PhysicsWorld()
    : world_(detail::ToB2(Physics2D::gravity)),
      appliedContactOffset_(Physics2D::defaultContactOffset),
      appliedVelocityThreshold_(Physics2D::velocityThreshold),
      seenLayerMatrix_(Physics2D::layerMatrixVersion()),
      seenHierarchy_(Transform::hierarchyVersion()) {
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&contacts_);
}

PhysicsWorld::~PhysicsWorld() {
    // Detached first so no contact callback can reach components during teardown.
    world_.SetContactListener(nullptr);
    // The b2World frees every body with it; components keep no pointer into it.
    for (Collider2D* collider : colliders_) collider->ForgetWorld();
    for (Rigidbody2D* body : bodies_) body->ForgetWorld();
}

PhysicsWorld& PhysicsWorld::Of(GameObject& object) {
    Scene* scene = object.scene();
    PhysicsWorld& world = scene->Data<PhysicsWorld>();
    // A null scene_ marks a world not yet tied to a scene, so this runs once per world. The object
    // must already be in a scene.
    if (!world.scene_) {
        world.scene_ = scene;
        Physics2D::Install();
    }
    return world;
}

// The active scene's world comes first, and query results use that order to break ties.
std::vector<PhysicsWorld*> PhysicsWorld::Live() {
    std::vector<PhysicsWorld*> worlds;
    if (Scene* active = Engine::activeScene())
        if (PhysicsWorld* world = active->FindData<PhysicsWorld>()) worlds.push_back(world);
    if (PhysicsWorld* world = Engine::persistentScene().FindData<PhysicsWorld>()) worlds.push_back(world);
    return worlds;
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    body.worldIndex_ = bodies_.size();
    bodies_.push_back(&body);
}

// Fills the gap with the last entry instead of shifting: removing A from [A, B, C] gives [C, B],
// and C gets index 0. List order is therefore not creation order. The body must be in this list,
// or its index points at another's slot.
void PhysicsWorld::Remove(Rigidbody2D& body) {
    const size_t index = body.worldIndex_;
    bodies_[index] = bodies_.back();
    bodies_[index]->worldIndex_ = index;
    bodies_.pop_back();
}

void PhysicsWorld::Add(Collider2D& collider) {
    collider.worldIndex_ = colliders_.size();
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    const size_t index = collider.worldIndex_;
    colliders_[index] = colliders_.back();
    colliders_[index]->worldIndex_ = index;
    colliders_.pop_back();
}

void PhysicsWorld::ApplySettings() {
    const b2Vec2 gravity = detail::ToB2(Physics2D::gravity);
    if (!(world_.GetGravity() == gravity)) {
        // New gravity acts on everything, sleeping bodies included.
        world_.SetGravity(gravity);
        for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
    }

    if (Physics2D::velocityThreshold != appliedVelocityThreshold_) {
        // Box2D mixes the threshold into a contact when it begins, so stamp live contacts as well as fixtures.
        appliedVelocityThreshold_ = Physics2D::velocityThreshold;
        for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
                fixture->SetRestitutionThreshold(appliedVelocityThreshold_);
        for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext())
            contact->SetRestitutionThreshold(appliedVelocityThreshold_);
    }
    if (Physics2D::defaultContactOffset != appliedContactOffset_) {
        appliedContactOffset_ = Physics2D::defaultContactOffset > 0.f ? Physics2D::defaultContactOffset : 0.f;
        // The offset is built into the fixtures of colliders with a skin, so those have to be made
        // again; the others do not depend on it.
        for (Collider2D* collider : colliders_)
            if (collider->usesSkin()) collider->RebuildFixtures();
    }
    if (Physics2D::layerMatrixVersion() != seenLayerMatrix_) {
        seenLayerMatrix_ = Physics2D::layerMatrixVersion();
        for (Collider2D* collider : colliders_) collider->Refilter();
    }
}

void PhysicsWorld::MigrateStrays() {
    std::vector<Rigidbody2D*> strayBodies;
    std::vector<Collider2D*> strayColliders;
    for (Rigidbody2D* body : bodies_)
        if (body->gameObject().scene() != scene_) strayBodies.push_back(body);
    for (Collider2D* collider : colliders_)
        if (collider->gameObject().scene() != scene_) strayColliders.push_back(collider);
    if (strayBodies.empty() && strayColliders.empty()) return;
    // Colliders leave before bodies and rejoin after them, because a Box2D fixture needs its body
    // to exist. The strays are gathered beforehand since Remove reorders the lists.
    for (Collider2D* collider : strayColliders) collider->LeaveWorld();
    for (Rigidbody2D* body : strayBodies) body->LeaveWorld();
    for (Rigidbody2D* body : strayBodies) body->JoinWorld();
    for (Collider2D* collider : strayColliders) collider->JoinWorld();
}

void PhysicsWorld::SyncTransforms() {
    MigrateStrays();
    const bool reshaped = Transform::hierarchyVersion() != seenHierarchy_;
    // Stored before Reattach runs, so a hierarchy change made during it is seen by the next sync.
    seenHierarchy_ = Transform::hierarchyVersion();
    if (reshaped)
        for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->Reattach();
    for (Rigidbody2D* body : bodies_) body->SyncFromTransform();
    for (Collider2D* collider : colliders_) collider->SyncFromTransform(reshaped);
}

// Box2D does not wake sleeping neighbours when a body is moved by hand. The contact list reaches
// bodies it was near, the box query those around its fixtures now.
void PhysicsWorld::WakeAround(b2Body& moved) {
    for (b2ContactEdge* edge = moved.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* fixture = moved.GetFixtureList(); fixture; fixture = fixture->GetNext())
        world_.QueryAABB(&waker, fixture->GetAABB(0));
}

void PhysicsWorld::Step(float dt) {
    ApplySettings();
    SyncTransforms();
    for (Rigidbody2D* body : bodies_) body->BeforeStep(dt);
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : bodies_) body->AfterStep();
    contacts_.Update(*this);
    // Runs after world_.Step has returned, when Box2D is unlocked and bodies may be created or
    // destroyed again.
    contacts_.Deliver();
}

}  // namespace engine
