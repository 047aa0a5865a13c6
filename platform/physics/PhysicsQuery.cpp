/*
 * Answers rays, sweeps, overlaps and point tests by asking each world's broad phase for candidate
 * fixtures and then testing them exactly. Accepts filters the candidates, and a HitSet or
 * ColliderSet reduces them to one entry per collider and sorts the result. Entries carry the
 * world's index in the list passed in, so that order breaks ties before collider ids do. Nothing
 * is kept between calls.
 */
#include "platform/physics/PhysicsQuery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeQueries.h"

namespace engine::detail {
namespace {
Collider2D* Owner(const b2Fixture& fixture) { return ColliderOf(fixture); }

// Adapts a callable to Box2D's query callback. It holds only a reference, so the callable must
// outlive the query; in ForEachFixture it is a parameter and does.
template <class Visit>
class FixtureVisitor : public b2QueryCallback {
public:
    explicit FixtureVisitor(Visit& visit) : visit_(visit) {}
    bool ReportFixture(b2Fixture* fixture) override {
        visit_(*fixture);
        return true;
    }

private:
    Visit& visit_;
};

// Visits fixtures whose broad-phase boxes meet box. Those boxes are enlarged, so a visited fixture
// is only a candidate and the visitor must do its own exact test.
template <class Visit>
void ForEachFixture(PhysicsWorld& world, const b2AABB& box, Visit visit) {
    FixtureVisitor<Visit> visitor(visit);
    world.box2d().QueryAABB(&visitor, box);
}

const b2Transform kIdentity({0, 0}, b2Rot(0));

// Hits gathered per collider (the nearest of its fixtures), then ordered nearest first, ties by creation.
struct HitSet {
    struct Entry {
        size_t world;
        uint32_t id;
        RaycastHit2D hit;
    };
    std::vector<Entry> entries;

    // A collider may have several fixtures and a cast several shapes, so a repeat replaces the
    // stored hit only when strictly nearer.
    void Offer(size_t world, uint32_t id, const RaycastHit2D& hit) {
        for (Entry& e : entries) {
            if (e.hit.collider == hit.collider) {
                if (hit.distance < e.hit.distance) e.hit = hit;
                return;
            }
        }
        entries.push_back({world, id, hit});
    }
    // Distances 2, 1, 1 with ids 7, 9, 4 in one world come out as ids 4, 9, 7.
    std::vector<RaycastHit2D> Sorted() {
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
            return a.world != b.world ? a.world < b.world : a.id < b.id;
        });
        std::vector<RaycastHit2D> hits;
        hits.reserve(entries.size());
        for (const Entry& e : entries) hits.push_back(e.hit);
        return hits;
    }
};

// The overlap counterpart of HitSet: with no distance to compare, the first offer stands and the
// order is world, then id.
struct ColliderSet {
    struct Entry {
        size_t world;
        uint32_t id;
        Collider2D* collider;
    };
    std::vector<Entry> entries;
    void Offer(size_t world, uint32_t id, Collider2D* collider) {
        for (const Entry& e : entries)
            if (e.collider == collider) return;
        entries.push_back({world, id, collider});
    }
    std::vector<Collider2D*> Sorted() {
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.world != b.world ? a.world < b.world : a.id < b.id; });
        std::vector<Collider2D*> found;
        for (const Entry& e : entries) found.push_back(e.collider);
        return found;
    }
};

// The negated test sends NaN to 0 along with negative values. Infinity becomes kMaxQueryDistance,
// which keeps the end point finite.
float ClampDistance(float distance) {
    if (!(distance > 0.f)) return 0.f;
    return std::min(distance, kMaxQueryDistance);
}
}  // namespace

bool PhysicsQuery::Accepts(const QueryFilter& filter, const b2Fixture& fixture) {
    const Collider2D* collider = Owner(fixture);
    if (!collider || collider == filter.ignoreCollider || fixture.GetBody() == filter.ignoreBody) return false;
    if (!collider->simEnabled_ || collider->isPendingDestroy()) return false;
    if (collider->isTrigger_ && !filter.hitTriggers) return false;
    // With the default mask ~(1 << 2), layer 2 finds a 0 bit and is refused, while layer 3 finds a
    // 1.
    return (uint32_t(filter.layerMask) >> (collider->gameObject().layer & 31)) & 1u;
}

std::vector<RaycastHit2D> PhysicsQuery::Ray(Vector2 origin, Vector2 direction, float distance,
                                            const QueryFilter& filter, Worlds worlds) {
    const Vector2 dir = Vec2::Normalized(direction);
    const float length = dir == Vector2(0, 0) ? 0.f : ClampDistance(distance);
    const b2Vec2 from = ToB2(origin), to = ToB2(origin + dir * length);
    HitSet hits;
    for (size_t w = 0; w < worlds.size(); ++w) {
        // Box2D's ray misses a shape it starts inside; we count that as a hit at distance 0.
        const b2AABB pointBox{from - b2Vec2(1e-4f, 1e-4f), from + b2Vec2(1e-4f, 1e-4f)};
        ForEachFixture(*worlds[w], pointBox, [&](b2Fixture& fixture) {
            // The small box only finds candidates; TestPoint decides. Box2D's edge shapes never
            // contain a point, so a start on an edge collider is not a hit here.
            if (!Accepts(filter, fixture) || !fixture.TestPoint(from)) return;
            RaycastHit2D hit;
            hit.collider = Owner(fixture);
            hit.point = hit.centroid = origin;
            hit.normal = -dir;
            hits.Offer(w, hit.collider->id_, hit);
        });
        // Box2D's ray needs two different end points. They coincide for a zero direction or
        // distance, and when a short ray is lost to rounding far from the world origin.
        if ((to - from).LengthSquared() <= 0.f) continue;
        struct RayVisitor : b2RayCastCallback {
            HitSet* hits;
            const QueryFilter* filter;
            size_t world;
            float length;
            float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                // -1 tells Box2D to pass over this fixture as if it were not there.
                if (!Accepts(*filter, *fixture)) return -1.f;
                RaycastHit2D hit;
                hit.collider = Owner(*fixture);
                hit.point = hit.centroid = FromB2(point);
                hit.normal = FromB2(normal);
                hit.fraction = fraction;
                hit.distance = fraction * length;
                hits->Offer(world, hit.collider->id_, hit);
                // 1 keeps the ray at full length so farther colliders are reported too; returning
                // fraction would clip it at this hit.
                return 1.f;
            }
        } visitor;
        visitor.hits = &hits;
        visitor.filter = &filter;
        visitor.world = w;
        visitor.length = length;
        worlds[w]->box2d().RayCast(&visitor, from, to);
    }
    return hits.Sorted();
}

std::vector<RaycastHit2D> PhysicsQuery::Cast(const ShapeList& shapes, Vector2 centroid, Vector2 direction,
                                             float distance, const QueryFilter& filter, Worlds worlds) {
    const Vector2 dir = Vec2::Normalized(direction);
    const float length = dir == Vector2(0, 0) ? 0.f : ClampDistance(distance);
    const b2Vec2 sweep = ToB2(dir * length);
    HitSet hits;
    for (const ShapeVariant& variant : shapes) {
        const b2Shape& shape = AsB2(variant);
        b2AABB box = ExactAABB(shape, 0, kIdentity);
        b2AABB end = box;
        end.lowerBound += sweep;
        end.upperBound += sweep;
        // Joins the boxes at the start and end, which for a straight sweep covers everything
        // between. A shape spanning x 0..1 swept by (3, 0) searches x 0..4.
        box.Combine(end);
        for (size_t w = 0; w < worlds.size(); ++w) {
            ForEachFixture(*worlds[w], box, [&](b2Fixture& fixture) {
                if (!Accepts(filter, fixture)) return;
                const auto contact = CastShape(shape, kIdentity, dir, length, *fixture.GetShape(), 0,
                                               fixture.GetBody()->GetTransform());
                if (!contact) return;
                RaycastHit2D hit;
                hit.collider = Owner(fixture);
                hit.point = contact->point;
                hit.normal = contact->normal;
                hit.distance = contact->distance;
                // A zero-length cast is an overlap test, so the division is skipped.
                hit.fraction = length > 0.f ? contact->distance / length : 0.f;
                // Where the travelling point is at contact, not where the surfaces touch: from (0,
                // 0) moving right with distance 2 it is (2, 0).
                hit.centroid = centroid + dir * contact->distance;
                hits.Offer(w, hit.collider->id_, hit);
            });
        }
    }
    return hits.Sorted();
}

std::vector<Collider2D*> PhysicsQuery::Overlap(const ShapeList& shapes, const QueryFilter& filter, Worlds worlds) {
    ColliderSet found;
    for (const ShapeVariant& variant : shapes) {
        const b2Shape& shape = AsB2(variant);
        const b2AABB box = ExactAABB(shape, 0, kIdentity);
        for (size_t w = 0; w < worlds.size(); ++w) {
            ForEachFixture(*worlds[w], box, [&](b2Fixture& fixture) {
                if (!Accepts(filter, fixture)) return;
                if (ExactOverlap(shape, 0, kIdentity, *fixture.GetShape(), 0, fixture.GetBody()->GetTransform()))
                    found.Offer(w, Owner(fixture)->id_, Owner(fixture));
            });
        }
    }
    return found.Sorted();
}

std::vector<Collider2D*> PhysicsQuery::Point(Vector2 point, const QueryFilter& filter, Worlds worlds) {
    ColliderSet found;
    const b2Vec2 p = ToB2(point);
    const b2AABB box{p - b2Vec2(1e-4f, 1e-4f), p + b2Vec2(1e-4f, 1e-4f)};
    for (size_t w = 0; w < worlds.size(); ++w) {
        ForEachFixture(*worlds[w], box, [&](b2Fixture& fixture) {
            // As in Ray, TestPoint is false for edge shapes, so a point query never finds an edge
            // collider.
            if (Accepts(filter, fixture) && fixture.TestPoint(p)) found.Offer(w, Owner(fixture)->id_, Owner(fixture));
        });
    }
    return found.Sorted();
}

}  // namespace engine::detail
