#include "platform/ui/Text.h"

#include <algorithm>

namespace engine {

int Text::lineCount() const { return 1 + int(std::count(text.begin(), text.end(), '\n')); }

void Text::Paint(Painter& painter, const UiFrame& frame, float screenHeight) const {
    if (text.empty()) return;
    const Color tint = paintedColor();
    if (tint.a <= 0) return;
    const UiFrame::Placement place = frame.Place();
    if (place.size.x <= 0 || place.size.y <= 0) return;
    const float pixelSize = fontSize * frame.verticalScale();
    if (pixelSize <= 0) return;
    // Text cannot be mirrored: a mirrored element shows it the right way round instead of upside down.
    const float degrees = place.mirrored ? place.degrees + 180.f : place.degrees;
    painter.DrawText(text, ToPainter(place.center, screenHeight), place.size, degrees, pixelSize, tint, alignment);
}

}  // namespace engine
