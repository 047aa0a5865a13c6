#pragma once
// An orthographic camera: what part of the world the screen shows, the colour behind it,
// and conversions between world points and screen pixels (y up, origin bottom-left).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Types.h"
#include "platform/render/CameraView.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // Half the visible height in world units.
    float orthographicSize = 5.f;
    Color backgroundColor = Color::FromBytes(49, 77, 121);

    // The screen the camera draws to (the letterboxed drawing size).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

    // Screen pixels to world; the result's z is the camera's z plus the given distance.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World to screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Viewport coordinates run 0..1 across the screen.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

    // The mapping onto a screen of this size (drawing uses the painter's size).
    CameraView ViewFor(Vector2 screenSize) const;
    CameraView view() const { return ViewFor({float(pixelWidth()), float(pixelHeight())}); }

    // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* main();
    // Every camera alive, oldest first; valid only within one call.
    static const std::vector<Camera*>& allCameras();
};

}  // namespace engine
