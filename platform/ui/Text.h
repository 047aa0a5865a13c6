#pragma once
// A label in its rectangle: a string of one or more lines ('\n'), a font size in canvas units,
// a colour and an alignment inside the box.
#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    // Font height in canvas units (scaled with the canvas like every other size).
    float fontSize = 14.f;
    TextAlign alignment = TextAlign::UpperLeft;

    int lineCount() const;
    void Paint(Painter& painter, const UiFrame& frame, float screenHeight) const override;
};

}  // namespace engine
