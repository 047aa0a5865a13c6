#pragma once
// Paints every canvas over the world each frame, lowest sortingOrder first, through
// Graphics::painter(). Layouts are applied every frame even when nothing is painted.
#include "platform/core/EngineSystem.h"

namespace engine {

class Painter;

class UiSystem : public EngineSystem {
public:
    // After the world (the render system paints at 0).
    int order() const override { return 100; }
    void Render() override;

    // Adds the UI painting and the event system (with the input system it reads) to the frame loop once.
    static void Install();
    // Lays out and paints every canvas now into `painter`.
    static void PaintAll(Painter& painter);
};

}  // namespace engine
