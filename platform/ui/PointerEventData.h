#pragma once
// What a widget is told about one finger (or the mouse) when a pointer event reaches it.
#include "platform/core/GameObject.h"
#include "platform/core/Types.h"

namespace engine {

struct PointerEventData {
    // The finger id from Input (the mouse is finger 0 while it acts as a touch).
    int pointerId = 0;
    // Screen pixels, origin bottom-left, y up.
    Vector2 position{0, 0};
    // Movement since the last frame, in screen pixels.
    Vector2 delta{0, 0};
    // Mouse-wheel steps of this frame (scroll events only).
    Vector2 scrollDelta{0, 0};
    // Where the finger went down.
    Vector2 pressPosition{0, 0};
    // The topmost widget under the finger now, the one that took the press, the one being dragged.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // Drags start only after the finger moved a few pixels; a widget may start them at once
    // (sticks) by clearing this when the drag is offered to it.
    bool useDragThreshold = true;
    // Still a click if the finger comes up over the pressed widget.
    bool eligibleForClick = false;
};

}  // namespace engine
