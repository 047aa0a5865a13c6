#pragma once
// A scroll view: its own rectangle is the window onto `content`, which a finger drags along the enabled
// axes. The content stays inside the window's edges (no overscroll) and is clipped to it.
#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    // Children outside the window are neither painted nor tappable.
    bool clipContent = true;
    // How far one mouse-wheel step moves the content, in the window's own units.
    float scrollSensitivity = 120.f;

    // 1 shows the top of the content, 0 its bottom; content no taller than the window reads 1.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // 0 shows the left edge, 1 the right edge; content no wider than the window reads 0.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    bool isDragging() const { return dragging_; }
    // Moves the content back inside the window's edges (after a layout changed its size).
    void KeepContentInside();

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;
    void OnDisable() override;

private:
    // Content bounds in the window's own space.
    bool ContentBounds(UiRect& bounds) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // Shifts the content by a vector of the window's space.
    void MoveContent(Vector2 windowDelta);
    void ClampAxis(int axis);

    bool dragging_ = false;
    int dragFinger_ = -1;
    Vector2 dragStartPointer_{0, 0};
    Vector2 dragStartContent_{0, 0};
};

}  // namespace engine
