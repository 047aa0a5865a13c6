#pragma once
// A coloured picture filling its rectangle: a plain rectangle, a shape, an emoji or a text sprite,
// optionally filled only in part (bars, radial timers).
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };

class Image : public Graphic {
public:
    // An empty sprite paints a plain rectangle.
    Sprite sprite;
    ImageType type = ImageType::Simple;
    // For Filled shapes: FillMethod and FillOrigin values of the painter, and how much shows (0..1).
    int fillMethod = FillMethod::Horizontal;
    int fillOrigin = FillOrigin::LeftOrBottom;
    float fillAmount = 1.f;

    void Paint(Painter& painter, const UiFrame& frame, float screenHeight) const override;
};

}  // namespace engine
