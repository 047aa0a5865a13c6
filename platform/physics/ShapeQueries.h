#pragma once
// Exact shape tests on Box2D shapes: overlap without skin, linear casts, and contact manifolds for any pair.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <optional>
#include <variant>
#include <vector>

#include "platform/core/Types.h"

namespace engine {
class Collider2D;
}

namespace engine::detail {

using ShapeVariant = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;
// A class rather than an alias so the public collider headers can name it without Box2D.
struct ShapeList : std::vector<ShapeVariant> {
    using std::vector<ShapeVariant>::vector;
};

const b2Shape& AsB2(const ShapeVariant& shape);
b2AABB ExactAABB(const b2Shape& shape, int child, const b2Transform& xf);

// Overlap of the true outlines (polygon and edge skins left out); touching counts.
bool ExactOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                  const b2Transform& xfB);

struct CastContact {
    float distance = 0;
    Vector2 point{0, 0};
    // Surface normal of the target at the contact, pointing back at the moving shape.
    Vector2 normal{0, 0};
    bool startedInside = false;
};
// Sweeps `moving` from `start` along a unit direction up to maxDistance against a still target.
std::optional<CastContact> CastShape(const b2Shape& moving, const b2Transform& start, Vector2 direction,
                                     float maxDistance, const b2Shape& target, int targetChild,
                                     const b2Transform& xfTarget);

// Contact points of two fixtures' shapes as Box2D's own solver would see them; the normal points from a to b.
struct PairManifold {
    int pointCount = 0;
    Vector2 normal{0, 0};
    Vector2 points[b2_maxManifoldPoints]{};
    float separations[b2_maxManifoldPoints]{};
};
PairManifold EvaluateManifold(const b2Fixture& a, const b2Transform& xfA, const b2Fixture& b,
                              const b2Transform& xfB);
PairManifold FromWorldManifold(const b2Manifold& manifold, const b2WorldManifold& world, bool flipped);


// The collider a fixture was made for (every fixture of ours carries one).
inline Collider2D* ColliderOf(const b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}
// Our contact filter ignores Box2D's filter bits, so they carry the collider's id: pairs can be keyed
// without reaching into the collider.
inline b2Filter FilterCarryingId(uint32_t id) {
    b2Filter filter;
    filter.categoryBits = uint16_t(id & 0xffffu);
    filter.maskBits = uint16_t(id >> 16);
    filter.groupIndex = 0;
    return filter;
}
inline uint32_t ColliderIdOf(const b2Fixture& fixture) {
    const b2Filter& filter = fixture.GetFilterData();
    return uint32_t(filter.categoryBits) | (uint32_t(filter.maskBits) << 16);
}

}  // namespace engine::detail
