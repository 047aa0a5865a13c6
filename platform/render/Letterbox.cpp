/*
 * Scales a fixed drawing size evenly to fit a window, centres it, and converts points both ways
 * between the two.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(Vector2 logicalSize, Vector2 windowSize) {
    Letterbox box;
    box.logicalSize = glm::max(logicalSize, Vector2(1, 1));
    windowSize = glm::max(windowSize, Vector2(1, 1));
    // The smaller ratio lets both sides fit: 1280 x 720 in 1000 x 1000 gives 0.78125, so 1000 x
    // 562.5 starting at y 218.75.
    const float scale = std::min(windowSize.x / box.logicalSize.x, windowSize.y / box.logicalSize.y);
    box.viewportSize = box.logicalSize * scale;
    box.viewportOrigin = (windowSize - box.viewportSize) * 0.5f;
    return box;
}

Vector2 Letterbox::WindowToLogical(Vector2 window) const {
    return (window - viewportOrigin) * (logicalSize / viewportSize);
}

Vector2 Letterbox::LogicalToWindow(Vector2 logical) const {
    return viewportOrigin + logical * (viewportSize / logicalSize);
}

}  // namespace engine
