#pragma once
// Screen capture for sharing: the picture the SDL painter drew this frame, as PNG bytes. A run that
// does not draw every frame gives the way to paint the screen as it stands before it is read.
#include <functional>

#include "shell/share/ScreenCapture.h"

namespace engine {
class SdlPainter;
}

namespace app {

class PainterCapture : public ScreenCapture {
public:
    explicit PainterCapture(engine::SdlPainter& painter, std::function<void()> paintFirst = {})
        : painter_(painter), paintFirst_(std::move(paintFirst)) {}
    std::vector<unsigned char> CapturePng() override;

private:
    engine::SdlPainter& painter_;
    std::function<void()> paintFirst_;
};

}  // namespace app
