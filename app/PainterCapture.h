#pragma once
// Screen capture for sharing: the picture the SDL painter drew this frame, as PNG bytes.
#include "shell/share/ScreenCapture.h"

namespace engine {
class SdlPainter;
}

namespace app {

class PainterCapture : public ScreenCapture {
public:
    explicit PainterCapture(engine::SdlPainter& painter) : painter_(painter) {}
    std::vector<unsigned char> CapturePng() override;

private:
    engine::SdlPainter& painter_;
};

}  // namespace app
