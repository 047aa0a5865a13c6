#pragma once
// A fading ribbon behind a moving object: points are dropped as it moves and vanish after `time` seconds.
#include <deque>

#include "platform/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    // How long a point stays, in seconds of game time.
    float time = 5.f;
    // Widths in world units at the head (newest) and at the tail (oldest).
    float startWidth = 1.f;
    float endWidth = 0.f;
    // The two keys of the colour gradient, head to tail.
    Color startColor = Color::white();
    Color endColor = Color::white();
    // A new point is dropped once the object has moved this far from the last one.
    float minVertexDistance = 0.1f;
    // When false no new points are dropped; the old ones still fade out.
    bool emitting = true;

    // Forgets every point (after a teleport, or when a pooled object is reused).
    void Clear() { points_.clear(); }
    int positionCount() const { return int(points_.size()); }
    Vector3 GetPosition(int index) const;
    // Colour and width at a fraction of the trail's lifetime (0 = head, 1 = tail).
    Color ColorAt(float fraction) const;
    float WidthAt(float fraction) const;

    void LateUpdate() override;
    Bounds bounds() const override;
    void Draw(Painter& painter, const CameraView& view) const override;

private:
    struct Point {
        Vector3 position;
        float bornAt;
    };
    void DropExpired();
    std::deque<Point> points_;
};

}  // namespace engine
