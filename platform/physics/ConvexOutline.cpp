/*
 * Builds convex counter-clockwise outlines from loose points and turns them into Box2D polygons.
 * ConvexHull is the base of the other steps: it welds near-equal points, answers non-finite input
 * with an empty result and drops collinear points. CheckPolygonPoints explains a refusal in words
 * and returns an empty string when the points pass, while MakeB2Polygon just answers false; both
 * use the same least area.
 */
#include "platform/physics/ConvexOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/Affine2D.h"
#include "platform/physics/ShapeQueries.h"

namespace engine::detail {
namespace {
// Twice the signed area of the triangle, positive when o, a, b turn left: (0, 0), (1, 0), (0, 1)
// gives 1.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
    return double(a.x - o.x) * double(b.y - o.y) - double(a.y - o.y) * double(b.x - o.x);
}

float DistanceSquared(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

std::vector<Vector2> Welded(std::span<const Vector2> points) {
    std::vector<Vector2> unique;
    for (Vector2 p : points) {
        // The first point of a cluster is kept. Comparisons with NaN are false, so such points
        // survive to be caught by the finite check in ConvexHull.
        const bool seen = std::any_of(unique.begin(), unique.end(), [&](Vector2 q) {
            return DistanceSquared(p, q) < kWeldDistance * kWeldDistance;
        });
        if (!seen) unique.push_back(p);
    }
    return unique;
}
}  // namespace

// Shoelace sum, positive for counter-clockwise order: the unit square adds up to 2 and gives 1.
float PolygonArea(std::span<const Vector2> ccw) {
    double twice = 0;
    for (size_t i = 0; i < ccw.size(); ++i) {
        const Vector2 a = ccw[i], b = ccw[(i + 1) % ccw.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return float(twice * 0.5);
}

std::vector<Vector2> ConvexHull(std::span<const Vector2> points) {
    std::vector<Vector2> sorted = Welded(points);
    for (Vector2 p : sorted)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    if (sorted.size() < 3) return sorted;
    std::sort(sorted.begin(), sorted.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Monotone chain; popping on a non-left turn also drops collinear points.
    std::vector<Vector2> hull(2 * sorted.size());
    size_t k = 0;
    for (Vector2 p : sorted) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // Walks back for the upper chain. The lower limit keeps it from popping the finished lower
    // chain, whose last point both chains share.
    for (size_t i = sorted.size() - 1, lower = k + 1; i-- > 0;) {
        const Vector2 p = sorted[i];
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The walk ends on the starting point again, so the repeat is cut off. Points on one line
    // leave just their two ends, which is why callers check for fewer than 3.
    hull.resize(k - 1);
    return hull;
}

std::string CheckPolygonPoints(std::span<const Vector2> points) {
    if (points.size() < 3) return "a polygon needs at least 3 points, got " + std::to_string(points.size());
    if (points.size() > size_t(b2_maxPolygonVertices))
        return "a polygon takes at most " + std::to_string(b2_maxPolygonVertices) + " points, got " +
               std::to_string(points.size());
    for (Vector2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "a polygon point is not a finite number";
    if (Welded(points).size() != points.size()) return "two polygon points are the same point";
    const std::vector<Vector2> hull = ConvexHull(points);
    // Measured on the hull, so the order of the points does not matter and points inside the hull
    // are accepted.
    if (hull.size() < 3 || PolygonArea(hull) < kMinPolygonArea) return "the polygon points lie on one line";
    return {};
}

std::vector<Vector2> FitConvexOutline(std::span<const Vector2> points, int maxVertices) {
    std::vector<Vector2> hull = ConvexHull(points);
    maxVertices = std::max(3, maxVertices);
    while (int(hull.size()) > maxVertices) {
        // Drop the corner whose triangle with its neighbours is smallest: the outline changes least.
        size_t cheapest = 0;
        double smallest = std::numeric_limits<double>::max();
        // Searched afresh after each removal, since dropping a corner changes the triangles of its
        // two neighbours.
        for (size_t i = 0; i < hull.size(); ++i) {
            const Vector2 prev = hull[(i + hull.size() - 1) % hull.size()], next = hull[(i + 1) % hull.size()];
            const double area = std::fabs(Cross(prev, hull[i], next));
            if (area < smallest) {
                smallest = area;
                cheapest = i;
            }
        }
        hull.erase(hull.begin() + std::ptrdiff_t(cheapest));
    }
    return hull;
}

bool MakeB2Polygon(std::span<const Vector2> points, float skinRadius, b2PolygonShape& out) {
    std::vector<Vector2> hull = ConvexHull(points);
    if (hull.size() > size_t(b2_maxPolygonVertices)) hull = FitConvexOutline(hull);
    // On failure out is left untouched.
    if (hull.size() < 3 || PolygonArea(hull) < kMinPolygonArea) return false;
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i) vertices[i] = {hull[i].x, hull[i].y};
    out.Set(vertices, int32(hull.size()));
    // Replaces the radius Box2D gives a polygon by default.
    out.m_radius = skinRadius;
    return true;
}

}  // namespace engine::detail
