#pragma once
// Walks every canvas in drawing order: applies layouts and scroll limits, lists what is painted
// (with its frame and clip), and finds the topmost tappable element under a screen point.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiFrame.h"

namespace engine {

struct UiDrawItem {
    Graphic* graphic = nullptr;
    UiFrame frame;
    // Screen rectangle (pixels, y up) the element is clipped to, when `clipped`.
    UiRect clip;
    bool clipped = false;
};

class UiTree {
public:
    // Layout groups (parents before children), then scroll views keep their content inside.
    static void UpdateLayout();
    // Every visible graphic, bottom first; valid until objects change.
    static std::vector<UiDrawItem> Collect();
    // The object of the topmost tappable graphic under the point, or null.
    static GameObject* Raycast(const std::vector<UiDrawItem>& items, Vector2 screen);
    static GameObject* Raycast(Vector2 screen) { return Raycast(Collect(), screen); }
};

}  // namespace engine
