#pragma once
// The place of a UI element inside its parent: anchors, pivot, offset and size, in canvas units.
// Rotation and scale come from the object's Transform; the screen rectangle is worked out on demand.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Types.h"
#include "platform/ui/UiFrame.h"

namespace engine {

class Canvas;
class GameObject;

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
public:
    // Fractions of the parent's rectangle the element's corners hang on; equal anchors pin a point.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // The element's own origin, as a fraction of its size from its lower-left corner.
    Vector2 pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchor point (the pivot's spot between the anchors).
    Vector2 anchoredPosition{0, 0};
    // Size beyond the distance between the anchors (the plain size when the anchors meet).
    Vector2 sizeDelta{100, 100};

    // A new object with a RectTransform under `parent`.
    static RectTransform* Create(const std::string& name, Transform* parent);

    // The element's rectangle in its own space, relative to its pivot.
    UiRect rect() const { return frame().rect; }
    // Rectangle and map to screen pixels (y up), from the root canvas down.
    UiFrame frame() const;
    // The frame of any object: objects without a RectTransform share their parent's.
    static UiFrame FrameOf(const GameObject& object);
    // This element's frame placed in a parent's frame.
    UiFrame FrameIn(const UiFrame& parentFrame) const;

    // Screen corners in pixels (y up): bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<Vector2, 4>& corners) const { corners = frame().ScreenCorners(); }
    // Axis-aligned screen box around the element, in pixels (y up).
    UiRect screenRect() const { return frame().ScreenBounds(); }
    // The middle of the element on screen: where a tap on it lands.
    Vector2 screenCenter() const;
    bool ContainsScreenPoint(Vector2 screen) const { return frame().ContainsScreenPoint(screen); }
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const { return frame().ToLocal(screen, local); }

    // The outermost canvas above (or on) this object; null outside any canvas.
    Canvas* canvas() const;

    // Resizes along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Fills the parent exactly: anchors at its corners, no offset.
    void StretchToParent();
};

}  // namespace engine
