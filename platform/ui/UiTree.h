#pragma once
// Walks every canvas in drawing order: applies layouts and scroll limits, lists what is painted
// (with its frame and clip), and finds the topmost tappable element under a screen point. The tree is
// read once and kept until objects, components or parents change; layouts run only when something
// they depend on changed, and the drawing list is remade only then.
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
    // Layout groups (parents before children), then scroll views keep their content inside; nothing is
    // done when the last pass changed nothing and nothing changed since.
    static void UpdateLayout();
    // Every visible graphic, bottom first; valid until objects change.
    static const std::vector<UiDrawItem>& Collect();
    // Both, reading what they depend on once.
    static const std::vector<UiDrawItem>& LayOutAndCollect();
    // The object of the topmost tappable graphic under the point, or null.
    static GameObject* Raycast(const std::vector<UiDrawItem>& items, Vector2 screen);
    static GameObject* Raycast(Vector2 screen) { return Raycast(Collect(), screen); }
    // Layout passes run so far (benchmarks and tests).
    static uint64_t layoutPasses();
};

}  // namespace engine
