#pragma once
// The world queries behind Physics2D and Collider2D::Cast: rays, shape casts, overlaps and point tests
// over one or more worlds, filtered by layer, trigger flag and an ignored body.
#include <box2d/box2d.h>

#include <span>
#include <vector>

#include "platform/physics/Physics2D.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

namespace detail {

// Longest cast we sweep; an "infinite" distance means this.
inline constexpr float kMaxQueryDistance = 1e5f;

struct QueryFilter {
    int layerMask = Physics2D::DefaultRaycastLayers;
    bool hitTriggers = Physics2D::queriesHitTriggers;
    const b2Body* ignoreBody = nullptr;
    const Collider2D* ignoreCollider = nullptr;
};

class PhysicsQuery {
public:
    using Worlds = std::span<PhysicsWorld* const>;
    static std::vector<RaycastHit2D> Ray(Vector2 origin, Vector2 direction, float distance, const QueryFilter& filter,
                                         Worlds worlds);
    // Shapes are in world space at the start of the sweep; centroid is the point that travels with them.
    static std::vector<RaycastHit2D> Cast(const ShapeList& shapes, Vector2 centroid, Vector2 direction, float distance,
                                          const QueryFilter& filter, Worlds worlds);
    static std::vector<Collider2D*> Overlap(const ShapeList& shapes, const QueryFilter& filter, Worlds worlds);
    static std::vector<Collider2D*> Point(Vector2 point, const QueryFilter& filter, Worlds worlds);

private:
    static bool Accepts(const QueryFilter& filter, const b2Fixture& fixture);
};

inline std::vector<RaycastHit2D> CastShapes(const ShapeList& shapes, Vector2 centroid, Vector2 direction,
                                            float distance, const QueryFilter& filter,
                                            std::span<PhysicsWorld* const> worlds) {
    return PhysicsQuery::Cast(shapes, centroid, direction, distance, filter, worlds);
}

}  // namespace detail
}  // namespace engine
