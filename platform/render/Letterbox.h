#pragma once
// Fits the fixed drawing size into a window of any shape with bars, and maps window pixels back
// onto the drawing (for touches and clicks).
#include "platform/core/Types.h"

namespace engine {

struct Letterbox {
    // The drawing size (1280 x 720: the 16:9 reference).
    Vector2 logicalSize{1280, 720};
    // Where the drawing lands in the window, in window pixels.
    Vector2 viewportOrigin{0, 0};
    Vector2 viewportSize{1280, 720};

    static Letterbox Fit(Vector2 logicalSize, Vector2 windowSize);
    // Window pixels (y down) to drawing pixels (y down); points on the bars land outside 0..logicalSize.
    Vector2 WindowToLogical(Vector2 window) const;
    Vector2 LogicalToWindow(Vector2 logical) const;
    // Window pixels (y down) to screen pixels as touches give them (origin bottom-left, y up).
    Vector2 WindowToScreen(Vector2 window) const {
        const Vector2 logical = WindowToLogical(window);
        return {logical.x, logicalSize.y - logical.y};
    }
};

}  // namespace engine
