#pragma once
// The root of a screen-space UI: lays its children out on a 1920x1080 reference screen scaled to the
// real one, and orders itself against other canvases by sortingOrder (higher is drawn on top).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UiFrame.h"

namespace engine {

class Canvas : public Component {
public:
    // Drawn after (over) canvases with a lower order; equal orders keep the order they were enabled in.
    int sortingOrder = 0;
    Vector2 referenceResolution{1920, 1080};
    // 0 scales with the width, 1 with the height, between blends the two (geometric mean at 0.5).
    float matchWidthOrHeight = 0.5f;

    // A new canvas object (with its RectTransform) at the root of the active scene.
    static Canvas* Create(const std::string& name, int sortingOrder = 0);

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The whole screen in canvas units, mapped to screen pixels.
    UiFrame rootFrame() const;
    // The whole screen in pixels, for elements outside any canvas.
    static UiFrame ScreenFrame();

    // Enabled canvases that are not inside another canvas, drawing order (bottom first).
    static std::vector<Canvas*> RootCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enableSerial_ = 0;
};

}  // namespace engine
