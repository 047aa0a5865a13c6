/*
 * Edits the layer matrix and settings, and turns each public query into a filter, a shape where
 * one is needed and a PhysicsQuery call over the live worlds. The single-result queries run their
 * All version and take the front of its sorted list, so they cost as much and agree with it.
 * FilterFor is the common entry to the queries and may sync moved transforms first. Matrix changes
 * raise a version number, which each world compares with the one it last saw before it steps.
 */
#include "platform/physics/Physics2D.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/ConvexOutline.h"
#include "platform/physics/PhysicsQuery.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {
namespace {
bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    Log::Error(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0..31");
    return false;
}

// With autoSyncTransforms on, moved transforms reach the bodies before the query reads them.
// Settings are read at call time, and the filter's ignoreBody and ignoreCollider stay null, so
// nothing is skipped by identity.
detail::QueryFilter FilterFor(int layerMask) {
    if (Physics2D::autoSyncTransforms) Physics2D::SyncTransforms();
    detail::QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = Physics2D::queriesHitTriggers;
    return filter;
}

// Tries a polygon, then a line, then a point, so a box with one or both sides zero still works.
// The signs of size are dropped. With size (4, 0) half is (2, 0), the polygon is refused, and the
// edge runs from -2 to 2 on the box's own x axis, turned by the angle.
detail::ShapeList BoxShape(Vector2 center, Vector2 size, float angleDegrees) {
    const Vector2 half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    const float c = std::cos(angleDegrees * Mathf::Deg2Rad), s = std::sin(angleDegrees * Mathf::Deg2Rad);
    // Rotates a box-local offset counter-clockwise, then moves it to center: at 90 degrees (1, 0)
    // becomes (0, 1).
    auto corner = [&](float x, float y) { return center + Vector2(c * x - s * y, s * x + c * y); };
    const Vector2 corners[4] = {corner(-half.x, -half.y), corner(half.x, -half.y), corner(half.x, half.y),
                                corner(-half.x, half.y)};
    detail::ShapeList shapes;
    b2PolygonShape polygon;
    if (detail::MakeB2Polygon(corners, 0.f, polygon)) {
        shapes.emplace_back(polygon);
    } else if (half.x > 0.f || half.y > 0.f) {
        // Flat as a line: sweep the line itself.
        b2EdgeShape edge;
        const bool wide = half.x >= half.y;
        edge.SetTwoSided(detail::ToB2(wide ? corner(-half.x, 0) : corner(0, -half.y)),
                         detail::ToB2(wide ? corner(half.x, 0) : corner(0, half.y)));
        edge.m_radius = 0.f;
        shapes.emplace_back(edge);
    } else {
        b2CircleShape point;
        point.m_radius = 0.f;
        point.m_p = detail::ToB2(center);
        shapes.emplace_back(point);
    }
    return shapes;
}

detail::ShapeList CircleShape(Vector2 center, float radius) {
    b2CircleShape circle;
    // A negative radius counts as its size; zero leaves a point.
    circle.m_radius = std::fabs(radius);
    circle.m_p = detail::ToB2(center);
    return {circle};
}

RaycastHit2D First(const std::vector<RaycastHit2D>& hits) { return hits.empty() ? RaycastHit2D{} : hits.front(); }
Collider2D* First(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found.front(); }
}  // namespace

void Physics2D::Install() {
    if (!Engine::FindSystem<PhysicsSystem>()) Engine::AddSystem(std::make_shared<PhysicsSystem>());
}

void Physics2D::ResetSettings() {
    gravity = kDefaultGravity;
    velocityThreshold = kDefaultVelocityThreshold;
    defaultContactOffset = kDefaultContactOffset;
    queriesHitTriggers = true;
    autoSyncTransforms = false;
    layerMasks_ = AllCollide();
    // Raised rather than set back to zero, so worlds that saw the old matrix notice the change and
    // refilter.
    ++layerMatrixVersion_;
}

void Physics2D::SyncTransforms() {
    for (PhysicsWorld* world : PhysicsWorld::Live()) world->SyncTransforms();
}

// Changes the bit on both sides, since LayersCollide looks up only layerA's mask. Ignoring 3 and 5
// clears bit 5 in mask 3 and bit 3 in mask 5; with equal layers both calls touch the same bit.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA, "IgnoreLayerCollision") || !ValidLayer(layerB, "IgnoreLayerCollision")) return;
    auto set = [ignore](uint32_t& mask, int bit) {
        if (ignore) mask &= ~(1u << bit);
        else mask |= 1u << bit;
    };
    set(layerMasks_[size_t(layerA)], layerB);
    set(layerMasks_[size_t(layerB)], layerA);
    ++layerMatrixVersion_;
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA, "GetIgnoreLayerCollision") || !ValidLayer(layerB, "GetIgnoreLayerCollision")) return false;
    return !LayersCollide(layerA, layerB);
}

int Physics2D::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer, "GetLayerCollisionMask")) return 0;
    // A layer that meets all 32 gives -1, the signed form of a full mask.
    return int(layerMasks_[size_t(layer)]);
}

// Goes through IgnoreLayerCollision for each bit, so the version rises 32 times; worlds only test
// it for a difference and so refilter once at their next step.
void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    if (!ValidLayer(layer, "SetLayerCollisionMask")) return;
    // The matrix stays symmetric: layer meets other exactly when other meets layer.
    for (int other = 0; other < 32; ++other) IgnoreLayerCollision(layer, other, !((uint32_t(mask) >> other) & 1u));
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return First(RaycastAll(origin, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    // A statement of its own because arguments have no fixed evaluation order: the sync inside
    // FilterFor must finish before Live lists the worlds.
    const auto filter = FilterFor(layerMask);
    return detail::PhysicsQuery::Ray(origin, direction, distance, filter, PhysicsWorld::Live());
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) {
    return First(BoxCastAll(origin, size, angle, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, int layerMask) {
    const auto filter = FilterFor(layerMask);
    // The box is built around origin, so the same point serves as the centroid that travels with
    // the sweep.
    return detail::PhysicsQuery::Cast(BoxShape(origin, size, angle), origin, direction, distance, filter,
                                      PhysicsWorld::Live());
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    return First(CircleCastAll(origin, radius, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   int layerMask) {
    const auto filter = FilterFor(layerMask);
    return detail::PhysicsQuery::Cast(CircleShape(origin, radius), origin, direction, distance, filter,
                                      PhysicsWorld::Live());
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return First(OverlapCircleAll(point, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    const auto filter = FilterFor(layerMask);
    return detail::PhysicsQuery::Overlap(CircleShape(point, radius), filter, PhysicsWorld::Live());
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    return First(OverlapBoxAll(point, size, angle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    const auto filter = FilterFor(layerMask);
    return detail::PhysicsQuery::Overlap(BoxShape(point, size, angle), filter, PhysicsWorld::Live());
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return First(OverlapPointAll(point, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    const auto filter = FilterFor(layerMask);
    return detail::PhysicsQuery::Point(point, filter, PhysicsWorld::Live());
}

}  // namespace engine
