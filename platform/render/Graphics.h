#pragma once
// The painter this frame draws through (window, offscreen target, or none for plain headless runs).
// The app owns the painter and clears it here before destroying it.
#include "platform/render/Painter.h"

namespace engine {

class Graphics {
public:
    static void SetPainter(Painter* painter) { painter_ = painter; }
    // Null when nothing is drawn.
    static Painter* painter() { return painter_; }

private:
    static inline Painter* painter_ = nullptr;
};

}  // namespace engine
