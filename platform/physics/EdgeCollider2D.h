#pragma once
// An open line of connected segments that collides on both sides (floors, walls, slopes).
#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vector2>& points() const { return points_; }
    // Needs at least two points; fewer is logged and leaves the old line in place.
    bool SetPoints(const std::vector<Vector2>& points);

protected:
    void BuildShapes(const detail::Affine2D& toSpace, float skinRadius, detail::ShapeList& out) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
