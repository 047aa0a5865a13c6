#pragma once
// Where one UI element sits on the screen: its rectangle in its own space (relative to its pivot)
// and the affine map from that space to screen pixels (y up, origin bottom-left).
#include <array>

#include <glm/mat3x3.hpp>

#include "platform/ui/UiRect.h"

namespace engine {

struct UiFrame {
    glm::mat3 toScreen{1.f};
    UiRect rect;

    Vector2 ToScreen(Vector2 local) const;
    // Screen point to local space; false when the map is degenerate (zero scale).
    bool ToLocal(Vector2 screen, Vector2& local) const;
    // Screen corners: bottom-left, top-left, top-right, bottom-right (in local terms).
    std::array<Vector2, 4> ScreenCorners() const;
    UiRect ScreenBounds() const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The frame's rectangle as a painter sees it: centre in screen pixels (y up), size in pixels,
    // turn in degrees counter-clockwise, and whether the map mirrors it.
    struct Placement {
        Vector2 center{0, 0};
        Vector2 size{0, 0};
        float degrees = 0;
        bool mirrored = false;
    };
    Placement Place() const;
    // How many screen pixels one local unit spans vertically (text sizes follow it).
    float verticalScale() const;
};

}  // namespace engine
