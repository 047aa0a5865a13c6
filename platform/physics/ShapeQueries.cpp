/*
 * Answers overlap, sweep and contact questions about single Box2D shapes from the shapes and
 * transforms passed in, keeping no state between calls. Overlap and sweep share two helpers: one
 * builds a distance proxy without the skin, the other measures the distance between the cores, and
 * the caller then subtracts the radii itself. Contact manifolds take another path through Box2D's
 * collide functions, where the skins stay in, so their separations are not comparable with the
 * exact tests.
 */
#include "platform/physics/ShapeQueries.h"

#include <cmath>

namespace engine::detail {
namespace {
// Proxy of the true outline: Box2D gives polygons and edges a skin radius that queries must not see.
b2DistanceProxy ExactProxy(const b2Shape& shape, int child) {
    b2DistanceProxy proxy;
    proxy.Set(&shape, child);
    // A circle keeps its radius because the radius is its outline; with zero it would shrink to
    // its centre point.
    if (shape.GetType() != b2Shape::e_circle) proxy.m_radius = 0.f;
    return proxy;
}

b2DistanceOutput CoreDistance(const b2DistanceProxy& a, const b2Transform& xfA, const b2DistanceProxy& b,
                              const b2Transform& xfB) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = xfA;
    input.transformB = xfB;
    // With radii on, b2Distance reports zero for shapes that overlap and moves the witness points,
    // so callers could not tell a negative gap from mere touching.
    input.useRadii = false;
    b2SimplexCache cache;
    // A count of zero tells b2Distance that there is no simplex from an earlier call to start
    // from; the struct does not clear itself.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}
}  // namespace

const b2Shape& AsB2(const ShapeVariant& shape) {
    // The reference points into the variant, so it holds only while the variant lives and keeps
    // the same alternative.
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
}

b2AABB ExactAABB(const b2Shape& shape, int child, const b2Transform& xf) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, child);
    if (shape.GetType() != b2Shape::e_circle) {
        // ComputeAABB grows polygon and edge boxes by the skin on every side, and this takes it
        // off again: a box reaching x = 1 with a skin of 0.01 comes back as 1.01 and ends at 1.
        const b2Vec2 skin(shape.m_radius, shape.m_radius);
        box.lowerBound += skin;
        box.upperBound -= skin;
    }
    return box;
}

bool ExactOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                  const b2Transform& xfB) {
    const b2DistanceProxy pa = ExactProxy(a, childA), pb = ExactProxy(b, childB);
    const b2DistanceOutput out = CoreDistance(pa, xfA, pb, xfB);
    // The small slack lets touching count despite rounding: circles of radius 1 and 0.5 with
    // centres 1.5 apart give 1.5 - 1 - 0.5 = 0, which passes.
    return out.distance - pa.m_radius - pb.m_radius < 10.f * b2_epsilon;
}

std::optional<CastContact> CastShape(const b2Shape& moving, const b2Transform& start, Vector2 direction,
                                     float maxDistance, const b2Shape& target, int targetChild,
                                     const b2Transform& xfTarget) {
    // Only child 0 of the moving shape is swept, so a moving shape with several children needs a
    // call for each.
    const b2DistanceProxy pTarget = ExactProxy(target, targetChild), pMoving = ExactProxy(moving, 0);
    const float radii = pTarget.m_radius + pMoving.m_radius;
    const b2Vec2 dir(direction.x, direction.y);
    constexpr float kTolerance = 1e-4f;
    // Conservative advancement: the gap between convex shapes is convex along the sweep, so stepping by
    // gap / closing speed never passes the first contact.
    float travelled = 0.f;
    for (int iteration = 0; iteration < 32; ++iteration) {
        b2Transform xf = start;
        xf.p += travelled * dir;
        // The target goes in as A and the mover as B, so pointB - pointA leads from the target to
        // the mover, which is the direction the reported normal needs.
        const b2DistanceOutput out = CoreDistance(pTarget, xfTarget, pMoving, xf);
        const float gap = out.distance - radii;
        b2Vec2 normal = out.pointB - out.pointA;
        // When the cores meet, the difference of the points is close to zero and gives no usable
        // direction, so it is not normalised.
        const bool coresApart = out.distance > 10.f * b2_epsilon;
        if (coresApart) normal *= 1.f / out.distance;
        if (gap <= kTolerance) {
            CastContact hit;
            hit.distance = travelled;
            if (iteration == 0 && gap < 0.f) {
                hit.startedInside = true;
                hit.point = {xf.p.x, xf.p.y};
                hit.normal = -direction;
            } else {
                // The witness point lies on the core, so it is pushed out by the radius: a circle
                // target of radius 2 at (5, 0) hit from the left has normal (-1, 0) and contact
                // (3, 0).
                const b2Vec2 onTarget = coresApart ? out.pointA + pTarget.m_radius * normal : out.pointA;
                hit.point = {onTarget.x, onTarget.y};
                hit.normal = coresApart ? Vector2(normal.x, normal.y) : -direction;
            }
            return hit;
        }
        const float closing = -b2Dot(dir, normal);
        // A shape that moves away or sideways cannot get closer later, as the gap is convex, and
        // dividing by such a small speed would give a meaningless step.
        if (!coresApart || closing <= 1e-6f) return std::nullopt;
        // A circle of radius 0.5 moving straight at an edge 3 away has gap 2.5 and closing speed
        // 1, so it steps 2.5 and the next pass finds the contact. The direction must have unit
        // length for this sum to be a distance.
        travelled += gap / closing;
        if (travelled > maxDistance) return std::nullopt;
    }
    return std::nullopt;
}

// The world manifold must have been initialised from the same manifold. Only the normal depends on
// the order of the shapes, so a swap leaves points and separations as they are.
PairManifold FromWorldManifold(const b2Manifold& manifold, const b2WorldManifold& world, bool flipped) {
    PairManifold result;
    result.pointCount = manifold.pointCount;
    const b2Vec2 n = flipped ? -world.normal : world.normal;
    result.normal = {n.x, n.y};
    for (int i = 0; i < manifold.pointCount; ++i) {
        result.points[i] = {world.points[i].x, world.points[i].y};
        result.separations[i] = world.separations[i];
    }
    return result;
}

PairManifold EvaluateManifold(const b2Fixture& a, const b2Transform& xfA, const b2Fixture& b,
                              const b2Transform& xfB) {
    // Box2D's collide functions take the shapes in a fixed order of kinds; swap to fit and flip the normal back.
    const b2Shape* sa = a.GetShape();
    const b2Shape* sb = b.GetShape();
    b2Transform xa = xfA, xb = xfB;
    auto rank = [](b2Shape::Type t) { return t == b2Shape::e_edge ? 0 : t == b2Shape::e_polygon ? 1 : 2; };
    const bool flipped = rank(sa->GetType()) > rank(sb->GetType());
    if (flipped) {
        // The transforms must change places with the shapes, or each shape would be placed at the
        // other's position. A circle against a polygon has ranks 2 and 1, so it is swapped; equal
        // ranks stay.
        std::swap(sa, sb);
        std::swap(xa, xb);
    }
    b2Manifold manifold;
    manifold.pointCount = 0;
    const auto ta = sa->GetType(), tb = sb->GetType();
    if (ta == b2Shape::e_circle && tb == b2Shape::e_circle) {
        b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(sa), xa, static_cast<const b2CircleShape*>(sb),
                         xb);
    } else if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle) {
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(sa), xa,
                                  static_cast<const b2CircleShape*>(sb), xb);
    } else if (ta == b2Shape::e_polygon && tb == b2Shape::e_polygon) {
        b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(sa), xa,
                          static_cast<const b2PolygonShape*>(sb), xb);
    } else if (ta == b2Shape::e_edge && tb == b2Shape::e_circle) {
        b2CollideEdgeAndCircle(&manifold, static_cast<const b2EdgeShape*>(sa), xa,
                               static_cast<const b2CircleShape*>(sb), xb);
    } else if (ta == b2Shape::e_edge && tb == b2Shape::e_polygon) {
        b2CollideEdgeAndPolygon(&manifold, static_cast<const b2EdgeShape*>(sa), xa,
                                static_cast<const b2PolygonShape*>(sb), xb);
    }
    // Pairs without a branch above, such as two edges, also end here with no points. Leaving now
    // matters because Initialize writes no normal for an empty manifold.
    if (manifold.pointCount == 0) return {};
    b2WorldManifold world;
    world.Initialize(&manifold, xa, sa->m_radius, xb, sb->m_radius);
    return FromWorldManifold(manifold, world, flipped);
}

}  // namespace engine::detail
