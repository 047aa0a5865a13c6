/*
 * Stores a polyline's points and hands them to the painter as one strip. Points pass through the
 * same world conversion for drawing and for bounds, so both follow useWorldSpace. Drawing then
 * maps them to painter pixels and gives each a width and colour by its place in the list.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(size_t(std::max(count, 0)), Vector3(0, 0, 0)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of 0.." +
                   std::to_string(positionCount() - 1));
        return;
    }
    positions_[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {0, 0, 0};
    return positions_[size_t(index)];
}

Vector3 LineRenderer::WorldPoint(size_t index) const {
    return useWorldSpace ? positions_[index] : transform().TransformPoint(positions_[index]);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform().position(), {0, 0, 0});
    Bounds box(WorldPoint(0), {0, 0, 0});
    for (size_t i = 1; i < positions_.size(); ++i) box.Encapsulate(WorldPoint(i));
    const float margin = Mathf::Max(startWidth, endWidth) * 0.5f;
    // Half the wider end is added in x and y: widths 0.1 and 0.3 give 0.15.
    box.extents += Vector3(margin, margin, 0);
    return box;
}

void LineRenderer::Draw(Painter& painter, const CameraView& view) const {
    const size_t count = positions_.size();
    if (count < 2) return;
    // A loop repeats the first point at the end, so four points make five entries and the closing
    // stretch ends at endWidth.
    const size_t drawn = loop ? count + 1 : count;
    std::vector<Vector2> screen;
    std::vector<float> widths;
    std::vector<Color> colors;
    screen.reserve(drawn);
    for (size_t i = 0; i < drawn; ++i) {
        const Vector3 world = WorldPoint(i % count);
        // Goes by index, not by distance along the line. At least two points are drawn, so the
        // divisor is not zero.
        const float fraction = float(i) / float(drawn - 1);
        screen.push_back(view.WorldToPainter({world.x, world.y}));
        widths.push_back(Mathf::Lerp(startWidth, endWidth, fraction) * view.pixelsPerUnit());
        colors.push_back(Color::Lerp(startColor, endColor, fraction));
    }
    painter.DrawStrip(screen, widths, colors);
}

}  // namespace engine
