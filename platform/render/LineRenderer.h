#pragma once
// A polyline through a list of points, in world space or in the object's own space.
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    // Widths in world units at the first and at the last point.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // False: the points are in the object's space and move with it.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    int positionCount() const { return int(positions_.size()); }
    // New points start at the origin; a shorter count drops the last points.
    void SetPositionCount(int count);
    // An index outside 0..positionCount-1 is logged and ignored.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    Bounds bounds() const override;
    void Draw(Painter& painter, const CameraView& view) const override;

private:
    Vector3 WorldPoint(size_t index) const;
    std::vector<Vector3> positions_;
};

}  // namespace engine
