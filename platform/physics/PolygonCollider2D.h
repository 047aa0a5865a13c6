#pragma once
// A convex polygon collider of 3 to 8 points, set directly or fitted to an outline (e.g. a picture's edge).
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    const std::vector<Vector2>& points() const { return points_; }
    // Takes 3..8 distinct points not all on one line (their hull is the shape); anything else is logged
    // and leaves the old points in place. Returns whether the points were taken.
    bool SetPoints(const std::vector<Vector2>& points);
    // Takes the convex hull of any number of outline points, cut down to at most 8 corners.
    bool FitOutline(const std::vector<Vector2>& outline);

protected:
    void BuildShapes(const detail::Affine2D& toSpace, float skinRadius, detail::ShapeList& out) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
