#pragma once
// A closed path of cubic Bezier segments carried by an object: its length, and the point and the
// direction at a distance along it, in world space as the object is placed, turned and scaled. A
// distance past the end continues from the start.
#include <cstdint>
#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Component.h"
#include "platform/core/Types.h"

namespace engine {

// What a distance beyond either end of a path gives.
enum class EndOfPath {
    // Around again from the start (a negative distance counts back from the end).
    Loop = 0,
};

class BezierPath : public Component {
public:
    // The path in the object's own space, three points a segment: an anchor, its handle out, the next
    // anchor's handle in; the last segment runs back to the first anchor. A count that is not a
    // positive multiple of three is logged and leaves the path empty.
    void SetControlPoints(std::vector<Vector2> points);
    const std::vector<Vector2>& controlPoints() const { return local_; }
    int segmentCount() const { return int(local_.size() / 3); }

    // Control points of a smooth closed path through the anchors, each handle a sixth of the way
    // between its anchor's neighbours (a closed Catmull-Rom curve).
    static std::vector<Vector2> SmoothThrough(const std::vector<Vector2>& anchors);

    // World length; 0 for an empty path.
    float length() const;
    // The world point at a distance from the start; an empty path gives the object's position.
    Vector3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    // The unit world direction of travel there; an empty path gives the object's right.
    Vector3 GetDirectionAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;

private:
    // Where a distance falls: a segment and the curve parameter within it.
    struct Place {
        int segment = 0;
        float t = 0;
    };
    // Samples per segment of the arc-length table.
    static constexpr int kSamples = 64;
    void Refresh() const;
    Place Locate(float distance, EndOfPath end) const;
    Vector2 Point(Place at) const;
    Vector2 Derivative(Place at) const;

    std::vector<Vector2> local_;
    // The control points in world space and the length reached at every sample, kept while the
    // object and its parents hold still and the points stay as they are.
    mutable std::vector<Vector2> world_;
    mutable std::vector<float> cumulative_;
    mutable uint64_t builtStamp_ = 0;
    mutable bool dirty_ = true;
};

}  // namespace engine
