#pragma once
// The painter this frame draws through (window, offscreen target, or none for plain headless runs).
// The app owns the painter and clears it here before destroying it.
#include "platform/core/ScopedRestore.h"
#include "platform/render/Painter.h"

namespace engine {

class Graphics {
public:
    static void SetPainter(Painter* painter) { painter_ = painter; }
    // The same for a scope: the painter before comes back when the guard goes.
    static ScopedRestore UsePainter(Painter* painter) {
        Painter* previous = painter_;
        painter_ = painter;
        return ScopedRestore([previous] { painter_ = previous; });
    }
    // Null when nothing is drawn.
    static Painter* painter() { return painter_; }

private:
    static inline Painter* painter_ = nullptr;
};

}  // namespace engine
