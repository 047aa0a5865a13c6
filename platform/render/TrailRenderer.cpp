/*
 * Keeps a queue of timestamped positions, oldest at the front, and draws it as a strip whose width
 * and colour change with age. LateUpdate trims and extends the queue; bounds and Draw only read
 * it, and both add the object's current position as the head. Draw filters by age again, because
 * points can expire after the last update.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {0, 0, 0};
    return points_[size_t(index)].position;
}

Color TrailRenderer::ColorAt(float fraction) const { return Color::Lerp(startColor, endColor, fraction); }

float TrailRenderer::WidthAt(float fraction) const { return Mathf::Lerp(startWidth, endWidth, fraction); }

void TrailRenderer::DropExpired() {
    // Points are appended in time order, so the loop can stop at the first one still young enough.
    const float now = Time::time();
    while (!points_.empty() && now - points_.front().bornAt >= time) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
    DropExpired();
    // Expiry has already run, so old points keep vanishing while nothing new is dropped.
    if (!emitting || time <= 0.f) return;
    const Vector3 here = transform().position();
    if (points_.empty() || Vec3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, Time::time()});
}

Bounds TrailRenderer::bounds() const {
    const Vector3 head = transform().position();
    Bounds box(head, {0, 0, 0});
    for (const Point& point : points_) box.Encapsulate(point.position);
    // The ribbon reaches half its width to either side of its points: widths 1 and 0 give 0.5.
    const float margin = Mathf::Max(startWidth, endWidth) * 0.5f;
    box.extents += Vector3(margin, margin, 0);
    return box;
}

void TrailRenderer::Draw(Painter& painter, const CameraView& view) const {
    // Also guards the division by time and the use of points_.back() below.
    if (points_.empty() || time <= 0.f) return;
    const float now = Time::time();
    std::vector<Vector2> screen;
    std::vector<float> widths;
    std::vector<Color> colors;
    auto add = [&](Vector3 world, float age) {
        if (age >= time) return;
        // With time 5, a point aged 2 gets 0.4, so widths 1 to 0 give 0.6.
        const float fraction = age / time;
        screen.push_back(view.WorldToPainter({world.x, world.y}));
        widths.push_back(WidthAt(fraction) * view.pixelsPerUnit());
        colors.push_back(ColorAt(fraction));
    };
    // Oldest first, then the object itself as the head while it still emits.
    for (const Point& point : points_) add(point.position, now - point.bornAt);
    const Vector3 head = transform().position();
    if (emitting && Vec3::Distance(points_.back().position, head) > 1e-4f) add(head, 0.f);
    painter.DrawStrip(screen, widths, colors);
}

}  // namespace engine
