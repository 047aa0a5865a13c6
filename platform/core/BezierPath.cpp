/*
 * Answers questions about distance along a closed curve from a cached table of lengths. Refresh
 * maps the control points to world space and adds up short chords; Locate searches the table to
 * turn a distance into a segment and parameter; Point and Derivative evaluate the curve there. The
 * rebuild is reached through length, which Locate calls too, so one of these has to run before the
 * world points are read.
 */
#include "platform/core/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
Vector2 Cubic(const Vector2* p, float t) {
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}
Vector2 CubicDerivative(const Vector2* p, float t) {
    const float u = 1 - t;
    return (p[1] - p[0]) * (3 * u * u) + (p[2] - p[1]) * (6 * u * t) + (p[3] - p[2]) * (3 * t * t);
}
}  // namespace

void BezierPath::SetControlPoints(std::vector<Vector2> points) {
    if (points.empty() || points.size() % 3 != 0) {
        Log::Error("BezierPath on '" + gameObject().name + "': " + std::to_string(points.size()) +
                   " control points, not three a segment");
        // The emptied list is still stored below, so a bad count replaces an earlier path instead
        // of keeping it.
        points.clear();
    }
    local_ = std::move(points);
    dirty_ = true;
}

std::vector<Vector2> BezierPath::SmoothThrough(const std::vector<Vector2>& anchors) {
    std::vector<Vector2> points;
    const size_t n = anchors.size();
    if (n < 2) return points;
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at the
        // first anchor. With two anchors, previous and next are the same point, so the handles lie
        // on their anchors and the path runs straight out and back.
        const Vector2 previous = anchors[(i + n - 1) % n];
        const Vector2 here = anchors[i];
        const Vector2 next = anchors[(i + 1) % n];
        const Vector2 afterNext = anchors[(i + 2) % n];
        points.push_back(here);
        points.push_back(here + (next - previous) / 6.f);
        points.push_back(next - (afterNext - here) / 6.f);
    }
    return points;
}

void BezierPath::Refresh() const {
    const uint64_t stamp = transform().worldStamp();
    // The flag catches new control points, and the stamp catches a change of placement.
    if (!dirty_ && stamp == builtStamp_) return;
    dirty_ = false;
    builtStamp_ = stamp;
    // An affine map takes a Bezier curve to the curve of the mapped control points.
    const Affine2D& toWorld = transform().flat();
    world_.clear();
    for (Vector2 p : local_) world_.push_back(toWorld.Apply(p));
    // The closing segment ends on the first anchor.
    if (!world_.empty()) world_.push_back(world_.front());
    // The leading 0 gives length a value to return for an empty path; two segments make 2 * 64 + 1
    // = 129 entries.
    cumulative_.assign(1, 0.f);
    const int segments = segmentCount();
    for (int s = 0; s < segments; ++s) {
        const Vector2* p = &world_[size_t(3 * s)];
        Vector2 last = p[0];
        for (int k = 1; k <= kSamples; ++k) {
            const Vector2 here = Cubic(p, float(k) / float(kSamples));
            cumulative_.push_back(cumulative_.back() + glm::length(here - last));
            last = here;
        }
    }
}

float BezierPath::length() const {
    Refresh();
    return cumulative_.back();
}

BezierPath::Place BezierPath::Locate(float distance, EndOfPath /*end*/) const {
    const float total = length();
    if (total <= 0 || !std::isfinite(distance)) return {};
    // Taking off whole laps handles negative distances as well: on a path of length 10, -3 gives
    // floor(-0.3) = -1 and so 7. The clamp absorbs rounding at the ends.
    float d = distance - total * std::floor(distance / total);
    d = std::clamp(d, 0.f, total);
    // The last sample at or before d, then the fraction of the way to the next.
    const auto after = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    // The last index that still has an entry after it, so a distance equal to the total lands at
    // the end of the last segment with fraction 1.
    const int last = int(cumulative_.size()) - 2;
    const int i = std::clamp(int(after - cumulative_.begin()) - 1, 0, last);
    const float span = cumulative_[size_t(i + 1)] - cumulative_[size_t(i)];
    const float fraction = span > 0 ? std::clamp((d - cumulative_[size_t(i)]) / span, 0.f, 1.f) : 0.f;
    const int segment = i / kSamples;
    // Entry 70 with fraction 0.5 is segment 1 at t = 6.5 / 64, about 0.1.
    return {segment, (float(i - segment * kSamples) + fraction) / float(kSamples)};
}

Vector2 BezierPath::Point(Place at) const { return Cubic(&world_[size_t(3 * at.segment)], at.t); }

Vector2 BezierPath::Derivative(Place at) const {
    const Vector2* p = &world_[size_t(3 * at.segment)];
    Vector2 d = CubicDerivative(p, at.t);
    // A handle lying on its anchor leaves no tangent there: take the chord over a short step.
    if (glm::dot(d, d) < 1e-12f) {
        const float step = 1.f / float(kSamples);
        // Near the end of the segment the step is taken backwards to keep t within 0 and 1; both
        // chords point in the direction of travel.
        d = at.t + step <= 1 ? Cubic(p, at.t + step) - Cubic(p, at.t) : Cubic(p, at.t) - Cubic(p, at.t - step);
    }
    return d;
}

Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPath end) const {
    const float z = transform().position().z;
    // This call also brings the world points up to date before Point reads them.
    if (length() <= 0) return transform().position();
    const Vector2 p = Point(Locate(distance, end));
    return {p.x, p.y, z};
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, EndOfPath end) const {
    if (length() <= 0) return transform().right();
    const Vector2 d = Derivative(Locate(distance, end));
    const float size = glm::length(d);
    if (size <= 0) return transform().right();
    return {d.x / size, d.y / size, 0};
}

}  // namespace engine
