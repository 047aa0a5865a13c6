#pragma once
// Base of every visible UI element (images, texts): colour, whether taps land on it, and how it paints
// itself in the frame its RectTransform gives it.
#include "platform/core/Component.h"
#include "platform/core/Types.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiFrame.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    // Taps on it are caught (and routed to it and its parents); off, taps pass through to what is below.
    bool raycastTarget = true;

    // A second colour multiplied in by a controlling widget (a button's pressed or disabled tint),
    // so the element's own colour stays the game's to set.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    // What is painted: colour times tint.
    Color paintedColor() const { return color * stateTint_; }

    // Paints into `frame`; `screenHeight` turns screen pixels (y up) into painter pixels (y down).
    virtual void Paint(Painter& painter, const UiFrame& frame, float screenHeight) const = 0;
    // Whether a screen point lands on it.
    virtual bool HitTest(const UiFrame& frame, Vector2 screen) const { return frame.ContainsScreenPoint(screen); }

protected:
    static Vector2 ToPainter(Vector2 screen, float screenHeight) { return {screen.x, screenHeight - screen.y}; }

private:
    Color stateTint_ = Color::white();
};

}  // namespace engine
