/*
 * Ties a game object to a Box2D body and keeps their poses in agreement. The first enable makes
 * the body in the scene's world, and LeaveWorld takes it down but keeps its velocities for a later
 * one. Around a step, SyncFromTransform pulls in transform changes, BeforeStep turns move targets
 * into velocities, and AfterStep puts the old velocities back and writes the pose to the
 * transform. The recorded version, chain stamp and pose separate a game's transform change from
 * this class's own write, so code that places the body records them again. Settings such as mass
 * and drag are also stored here, so they can be set before a body exists.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {
namespace {
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// The rotation turned about the world z axis until its plane angle is `angle`; any mirror or tilt is kept.
Quaternion TurnedTo(Quaternion rotation, float angle) {
    if (rotation.x == 0.f && rotation.y == 0.f) {
        // A plain turn about z (most bodies): the turn to `angle` itself, with the sign the rotation had.
        const float half = angle * 0.5f;
        // A quaternion and its negative are the same rotation, so the old sign is carried over to
        // avoid a needless flip. With w negative, a turn to 90 degrees gives w and z of about
        // -0.707.
        const float sign = rotation.w > 0.f || (rotation.w == 0.f && rotation.z >= 0.f) ? 1.f : -1.f;
        return Quaternion(sign * std::cos(half), 0.f, 0.f, sign * std::sin(half));
    }
    // Multiplying the difference from the left applies it about the world axis, after the existing
    // rotation. Normalizing stops rounding errors from piling up over repeated writes.
    return glm::normalize(glm::angleAxis(angle - detail::PlaneAngle(rotation), Vector3(0, 0, 1)) * rotation);
}

// The angle nearest to `reference` that points the same way as `angle`, so body angles do not jump by turns.
float NearestEquivalent(float angle, float reference) {
    const float turn = 2.f * Mathf::PI;
    // The remainder lies between minus and plus half a turn. In degrees, angle 10 with reference
    // 350 differs by -340, which becomes 20, so the result is 370.
    return reference + std::remainder(angle - reference, turn);
}

bool Finite(Vector2 v, const char* what, const GameObject& object) {
    if (detail::IsFinite(v)) return true;
    Log::Error(std::string(what) + " on '" + object.name + "' ignored: not a finite number");
    return false;
}
}  // namespace

// After OnDestroy world_ is already null, so the body is not taken down twice.
Rigidbody2D::~Rigidbody2D() {
    if (world_) LeaveWorld();
}

void Rigidbody2D::OnEnable() {
    // Only the first enable makes a body. Later disables just switch it off, so it keeps its
    // velocity and settings until it is enabled again.
    if (!world_) {
        JoinWorld();
        return;
    }
    if (body_) {
        body_->SetEnabled(shouldSimulate());
        // The object may have been moved while it was inactive.
        TeleportToTransform();
    }
}

void Rigidbody2D::OnDisable() {
    if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (world_) LeaveWorld();
}

void Rigidbody2D::JoinWorld() {
    world_ = &PhysicsWorld::Of(gameObject());
    world_->Add(*this);
    const Vector3 p = transform().position();
    b2BodyDef def;
    def.type = ToB2(type_);
    // Box2D asserts that a body's position is finite, so a bad one starts at the origin instead.
    def.position = detail::IsFinite({p.x, p.y}) ? b2Vec2(p.x, p.y) : b2Vec2(0, 0);
    def.angle = detail::PlaneAngle(transform().rotation());
    def.linearVelocity = detail::ToB2(pendingVelocity_);
    def.angularVelocity = pendingAngularVelocity_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation();
    def.bullet = detection_ == CollisionDetectionMode2D::Continuous;
    def.enabled = shouldSimulate();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&def);
    RecordTransformSync();
    // Fixtures belong to a body, so this waits until body_ is set. FixturesChanged comes last
    // because the mass distribution is worked out from the fixtures.
    RebindColliders();
    FixturesChanged();
}

void Rigidbody2D::LeaveWorld() {
    if (!world_) return;
    leaving_ = true;
    if (body_) {
        // JoinWorld passes these to the next body, so motion survives the change.
        pendingVelocity_ = detail::FromB2(body_->GetLinearVelocity());
        pendingAngularVelocity_ = body_->GetAngularVelocity();
    }
    // The colliders move to the next body above, or onto static bodies of their own.
    const std::vector<Collider2D*> attached = colliders_;
    // Both loops walk copies, so colliders_ may change while they run.
    for (Collider2D* collider : attached)
        if (collider->world_) collider->Reattach();
    // Whatever is still attached lets go before DestroyBody, which frees the body's fixtures along
    // with it.
    for (Collider2D* collider : std::vector<Collider2D*>(colliders_)) collider->Detach();
    if (body_) world_->box2d().DestroyBody(body_);
    body_ = nullptr;
    world_->Remove(*this);
    world_ = nullptr;
    colliders_.clear();
    leaving_ = false;
}

// Unlike LeaveWorld, this does not save the velocities. With world_ null, a later OnEnable joins a
// world afresh.
void Rigidbody2D::ForgetWorld() {
    world_ = nullptr;
    body_ = nullptr;
    colliders_.clear();
}

void Rigidbody2D::RebindColliders() {
    for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true))
        if (collider->world_ == world_) collider->Reattach();
}

// Has to run after colliders or their fixtures change, since both the inertia and the permission
// to sleep depend on them.
void Rigidbody2D::FixturesChanged() {
    ApplyMass();
    ApplySleepRule();
}

void Rigidbody2D::ApplyMass() {
    // Box2D ignores mass data on a body that is not dynamic. The value waits in mass_ until
    // SetBodyType comes back here through FixturesChanged.
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    // Box2D derives mass from fixture density; we keep the set mass and scale the inertia with it.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // Box2D reports inertia about the body's origin, so the centre's share is taken off before
    // scaling and added back for the new mass. With mass 4, centre (1, 0) and inertia 6, the
    // central part is 2; a set mass of 2 makes it 1, the shift is 2 and the result is 3.
    float centralInertia = data.I - data.mass * b2Dot(data.center, data.center);
    if (data.mass > 0.f) {
        centralInertia *= mass_ / data.mass;
    } else {
        // No fixture has mass, so there is no distribution to scale: the set mass sits at the
        // body's origin and torque does not turn it.
        centralInertia = 0.f;
        data.center.SetZero();
    }
    data.mass = mass_;
    // The limit below grows with this shift, because subtracting large numbers leaves larger
    // rounding errors. A shift of 10000 puts it at 0.01.
    const float shift = mass_ * b2Dot(data.center, data.center);
    // Box2D rejects an inertia it cannot tell from zero about the centre: such a body does not turn.
    data.I = centralInertia > 1e-6f * std::max(1.f, shift) ? centralInertia + shift : 0.f;
    body_->SetMassData(&data);
}

void Rigidbody2D::ApplySleepRule() {
    if (!body_) return;
    const bool hasTrigger =
        std::any_of(colliders_.begin(), colliders_.end(), [](const Collider2D* c) { return c->isTrigger(); });
    // Box2D stops updating a contact once neither body is awake, so a single trigger is enough to
    // keep the whole body from sleeping. Disallowing sleep also wakes it at once.
    body_->SetSleepingAllowed(!hasTrigger);
}

void Rigidbody2D::TeleportToTransform() {
    const Vector3 p = transform().position();
    // Returns without recording, so the change still counts as not yet synced.
    if (!detail::IsFinite({p.x, p.y})) return;
    const float angle = NearestEquivalent(detail::PlaneAngle(transform().rotation()), body_->GetAngle());
    // An unchanged pose, such as after a move in z alone, leaves a sleeping body asleep.
    if (body_->GetPosition() != b2Vec2(p.x, p.y) || body_->GetAngle() != angle) {
        body_->SetTransform({p.x, p.y}, angle);
        // A static body cannot be woken, and Box2D does not wake what rested on it. Without this,
        // a sleeping box would hang in the air after its floor moved away.
        if (type_ == RigidbodyType2D::Static) world_->WakeAround(*body_);
        else body_->SetAwake(true);
    }
    RecordTransformSync();
}

void Rigidbody2D::RecordTransformSync() {
    ownVersion_ = transform().version();
    chainStamp_ = detail::ChainStamp(transform());
    // Read from the body, not the transform, because AfterStep compares these values exactly with
    // the body's pose.
    syncedPosition_ = detail::FromB2(body_->GetPosition());
    syncedAngle_ = body_->GetAngle();
}

void Rigidbody2D::SyncFromTransform() {
    // Changes made while the body is disabled are picked up by OnEnable or SetSimulated when it
    // comes back.
    if (!body_ || !body_->IsEnabled()) return;
    // A dynamic body follows only changes to its own transform: a moving parent does not carry it.
    const bool moved = type_ == RigidbodyType2D::Dynamic ? transform().version() != ownVersion_
                                                         : detail::ChainStamp(transform()) != chainStamp_;
    if (moved) TeleportToTransform();
}

void Rigidbody2D::BeforeStep(float dt) {
    // Written as a negation so that NaN is caught too; dt is a divisor below. The targets are
    // dropped so an old move does not fire once the body is enabled again.
    if (!body_ || !body_->IsEnabled() || !(dt > 0.f)) {
        moveTarget_.reset();
        rotateTarget_.reset();
        return;
    }
    // Taken before a move target or a frozen axis alters the velocity.
    velocityBeforeStep_ = detail::FromB2(body_->GetLinearVelocity());
    if (moveTarget_ && type_ != RigidbodyType2D::Static) {
        velocityBeforeMove_ = detail::FromB2(body_->GetLinearVelocity());
        moveGoal_ = *moveTarget_;
        // The speed that closes the gap in one step: from x = 1 to 1.5 with dt = 0.02 it is 25
        // units per second.
        body_->SetLinearVelocity((1.f / dt) * (detail::ToB2(moveGoal_) - body_->GetPosition()));
        body_->SetAwake(true);
        moving_ = true;
    }
    if (rotateTarget_ && type_ != RigidbodyType2D::Static) {
        angularVelocityBeforeMove_ = body_->GetAngularVelocity();
        rotateGoal_ = *rotateTarget_;
        // The difference is not wrapped, so the target counts in the same running angle that
        // rotation() reports.
        body_->SetAngularVelocity((rotateGoal_ - body_->GetAngle()) / dt);
        body_->SetAwake(true);
        rotating_ = true;
    }
    // A target lasts for one step; one set on a static body is dropped here unused.
    moveTarget_.reset();
    rotateTarget_.reset();
    const bool freezeX = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
    // Comes after the move velocity, so a frozen axis wins over MovePosition. Contacts can still
    // push the body during the step, which is why the position is remembered for AfterStep.
    if (freezeX || freezeY) {
        pinnedPosition_ = detail::FromB2(body_->GetPosition());
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX) v.x = 0.f;
        if (freezeY) v.y = 0.f;
        body_->SetLinearVelocity(v);
    }
}

void Rigidbody2D::AfterStep() {
    if (!body_ || !body_->IsEnabled() || type_ == RigidbodyType2D::Static) return;
    b2Vec2 p = body_->GetPosition();
    float angle = body_->GetAngle();
    bool adjusted = false;
    if (moving_) {
        moving_ = false;
        // A kinematic body is put exactly on its goal, as rounding or Box2D's limit on movement
        // per step can leave it short. A dynamic one stays where the collisions left it.
        if (type_ == RigidbodyType2D::Kinematic) {
            p = detail::ToB2(moveGoal_);
            adjusted = true;
        }
        // The velocity was only borrowed to reach the target. Putting the old one back stops the
        // body from flying on, and also discards what collisions did to it during this step.
        body_->SetLinearVelocity(detail::ToB2(velocityBeforeMove_));
    }
    if (rotating_) {
        rotating_ = false;
        if (type_ == RigidbodyType2D::Kinematic) {
            angle = rotateGoal_;
            adjusted = true;
        }
        body_->SetAngularVelocity(angularVelocityBeforeMove_);
    }
    const bool freezeX = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
    // Has to follow the restore above, because velocityBeforeMove_ was saved before the frozen
    // axes were zeroed.
    if (freezeX || freezeY) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX) {
            p.x = pinnedPosition_.x;
            v.x = 0.f;
        }
        if (freezeY) {
            p.y = pinnedPosition_.y;
            v.y = 0.f;
        }
        body_->SetLinearVelocity(v);
        adjusted = true;
    }
    if (adjusted && (p != body_->GetPosition() || angle != body_->GetAngle())) body_->SetTransform(p, angle);

    Transform& t = transform();
    // A moved parent has carried the transform away from the body, so the pose is written again
    // even if the body stood still. Otherwise a resting body leaves its transform untouched.
    const bool parentMoved = detail::ChainStamp(t) != chainStamp_;
    if (detail::FromB2(p) == syncedPosition_ && angle == syncedAngle_ && !parentMoved) return;
    // Depth is not simulated, so the object's own z passes through.
    t.SetPosition({p.x, p.y, t.position().z});
    if (angle != syncedAngle_ || parentMoved) t.SetRotation(TurnedTo(t.rotation(), angle));
    // Has to come after both writes, or the next SyncFromTransform would take them for a move by
    // the game.
    RecordTransformSync();
    // Our own write moved the colliders with the body; they need no rebuild for it.
    for (Collider2D* collider : colliders_) collider->chainStamp_ = detail::ChainStamp(collider->transform());
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // Fresh fixtures make Box2D look for contacts at the start of the next step, not one step late.
    for (Collider2D* collider : std::vector<Collider2D*>(colliders_)) collider->RebuildFixtures();
    // Box2D's SetType recomputes the mass from fixture density, so the set mass has to be put
    // back.
    FixturesChanged();
    RecordTransformSync();
}

void Rigidbody2D::SetMass(float mass) {
    // Box2D turns a mass of zero or less into 1, so the floor keeps such a body light: SetMass(0)
    // gives 0.0001.
    mass_ = std::max(mass, 1e-4f);
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    // Negative damping would speed the body up with each step.
    drag_ = std::max(drag, 0.f);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body would not react to the new gravity until something else woke it.
        body_->SetAwake(true);
    }
}

Vector2 Rigidbody2D::velocity() const {
    return body_ ? detail::FromB2(body_->GetLinearVelocity()) : pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity, "SetVelocity", gameObject())) return;
    // In Box2D a nonzero velocity also wakes the body, while a static body ignores it.
    if (body_) body_->SetLinearVelocity(detail::ToB2(velocity));
    else pendingVelocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
    // Held in radians on both paths and converted only at the public edge.
    return (body_ ? body_->GetAngularVelocity() : pendingAngularVelocity_) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    const float radians = degreesPerSecond * Mathf::Deg2Rad;
    if (body_) body_->SetAngularVelocity(radians);
    else pendingAngularVelocity_ = radians;
}

Vector2 Rigidbody2D::position() const {
    return body_ ? detail::FromB2(body_->GetPosition()) : transform().position2D();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!Finite(position, "SetPosition", gameObject())) return;
    // The transform is written first because TeleportToTransform reads the pose from it.
    transform().SetPosition({position.x, position.y, transform().position().z});
    if (body_) TeleportToTransform();
}

float Rigidbody2D::rotation() const {
    return (body_ ? body_->GetAngle() : detail::PlaneAngle(transform().rotation())) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    const float radians = degrees * Mathf::Deg2Rad;
    // The teleport then picks the nearest equivalent angle, so a body at 350 degrees set to 10
    // reads 370 afterwards.
    transform().SetRotation(TurnedTo(transform().rotation(), radians));
    // Through the transform, so a position written to it earlier in the frame goes along too.
    if (body_) TeleportToTransform();
}

void Rigidbody2D::MovePosition(Vector2 target) {
    // Only stored until BeforeStep uses it, so the last call before a step wins.
    if (Finite(target, "MovePosition", gameObject())) moveTarget_ = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (std::isfinite(degrees)) rotateTarget_ = degrees * Mathf::Deg2Rad;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a body the force is lost, unlike a velocity, which is kept for later. The true
    // passed below wakes a sleeping body.
    if (!body_ || !Finite(force, "AddForce", gameObject())) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(detail::ToB2(force), true);
    else body_->ApplyForceToCenter(detail::ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    if (!body_ || !Finite(force, "AddRelativeForce", gameObject())) return;
    // GetWorldVector rotates without translating: on a body turned by 90 degrees, (1, 0) becomes
    // (0, 1).
    AddForce(detail::FromB2(body_->GetWorldVector(detail::ToB2(force))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!body_ || !Finite(force, "AddForceAtPosition", gameObject()) || !detail::IsFinite(worldPoint)) return;
    // A point away from the centre of mass also makes the body spin.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(detail::ToB2(force), detail::ToB2(worldPoint), true);
    else body_->ApplyForce(detail::ToB2(force), detail::ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (!body_) return;
    body_->SetFixedRotation(freezeRotation());
    // A change of fixed rotation makes Box2D recompute the mass from density, so ours is applied
    // again. The position flags need nothing here, as they are read around each step.
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Clearing removes only the rotation bit: FreezeAll (7) becomes FreezePosition (3).
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                          : RigidbodyConstraints2D(int(constraints_) & ~int(RigidbodyConstraints2D::FreezeRotation)));
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    if (!body_) return;
    body_->SetEnabled(shouldSimulate());
    // Transform changes were not followed while the body was off, so it catches up here.
    if (shouldSimulate()) TeleportToTransform();
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

// False without an enabled body, which makes IsSleeping true in that case.
bool Rigidbody2D::IsAwake() const { return body_ && body_->IsEnabled() && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? detail::FromB2(body_->GetWorldCenter()) : position();
}

bool Rigidbody2D::IsTouching(const Collider2D& collider) const {
    // One touching collider is enough; a body without colliders touches nothing.
    return std::any_of(colliders_.begin(), colliders_.end(), [&](const Collider2D* c) { return c->IsTouching(collider); });
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
    return std::any_of(colliders_.begin(), colliders_.end(),
                       [&](const Collider2D* c) { return c->IsTouchingLayers(layerMask); });
}

}  // namespace engine
