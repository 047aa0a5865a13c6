#pragma once
// How one camera maps the world onto a screen of pixels: world units to painter pixels (y down)
// and to screen pixels (y up, origin bottom-left, as touches give them).
#include "platform/core/Types.h"

namespace engine {

struct CameraView {
    Vector2 cameraPosition{0, 0};
    // Half the visible height in world units.
    float orthographicSize = 5.f;
    Vector2 screenSize{1280, 720};

    float pixelsPerUnit() const { return screenSize.y / (2.f * orthographicSize); }
    Vector2 WorldToScreen(Vector2 world) const { return (world - cameraPosition) * pixelsPerUnit() + screenSize * 0.5f; }
    Vector2 ScreenToWorld(Vector2 screen) const { return (screen - screenSize * 0.5f) / pixelsPerUnit() + cameraPosition; }
    Vector2 WorldToPainter(Vector2 world) const {
        const Vector2 screen = WorldToScreen(world);
        return {screen.x, screenSize.y - screen.y};
    }
    // The visible world rectangle.
    Vector2 worldMin() const { return ScreenToWorld({0, 0}); }
    Vector2 worldMax() const { return ScreenToWorld(screenSize); }
};

}  // namespace engine
