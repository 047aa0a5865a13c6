/*
 * Slides a content element under this object's rectangle, the window, in answer to the wheel, a
 * drag or a normalized position. These paths work out a movement in the window's space and hand it
 * to MoveContent, which changes the content's anchored position. Wheel and drag then call
 * KeepContentInside to close gaps at the edges; the setters limit their value instead. One finger
 * at a time owns the drag state, from OnBeginDrag until OnEndDrag or OnDisable, and the wheel is
 * ignored meanwhile.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {
namespace {
constexpr int kX = 0, kY = 1;
constexpr float kTolerance = 1e-3f;

// The box around the element's four screen corners, mapped back into `space`, so elements with
// another scale or turn are measured in the same units. It is empty if a corner cannot be mapped.
UiRect BoundsIn(const UiFrame& space, const UiFrame& element) {
    Vector2 lo{0, 0}, hi{0, 0};
    bool first = true;
    for (const Vector2& corner : element.ScreenCorners()) {
        Vector2 local;
        if (!space.ToLocal(corner, local)) return {};
        lo = first ? local : glm::min(lo, local);
        hi = first ? local : glm::max(hi, local);
        first = false;
    }
    return UiRect::FromMinMax(lo, hi);
}

// The zero third component leaves out the matrix's translation, as a movement must be scaled and
// turned but not shifted.
Vector2 LinearOf(const glm::mat3& m, Vector2 v) {
    const glm::vec3 r = m * glm::vec3(v, 0.f);
    return {r.x, r.y};
}
}  // namespace

bool ScrollRect::ContentBounds(UiRect& bounds) const {
    const RectTransform* target = content.Get();
    if (!target) return false;
    bounds = BoundsIn(RectTransform::FrameOf(gameObject()), target->frame());
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    UiRect bounds;
    // Vertical positions start at 1 (the top) and horizontal ones at 0 (the left); this is also
    // the answer when there is no content or it fits.
    const float start = axis == kY ? 1.f : 0.f;
    if (!ContentBounds(bounds)) return start;
    const UiRect window = RectTransform::FrameOf(gameObject()).rect;
    const float range = bounds.size[axis] - window.size[axis];
    if (range <= kTolerance) return start;
    // With a window from 0 to 200 and content 500 high, the range is 300: a content bottom at -300
    // gives 1, and one at 0 gives 0.
    return std::clamp((window.min[axis] - bounds.min[axis]) / range, 0.f, 1.f);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* target = content.Get();
    if (!target) return;
    // The content's size may be waiting on its layout: settle it first so the position is exact.
    if (auto* layout = target->GetComponent<LayoutGroup>(); layout && layout->isActiveAndEnabled())
        layout->ApplyLayout();
    UiRect bounds;
    ContentBounds(bounds);
    const UiRect window = RectTransform::FrameOf(gameObject()).rect;
    const float range = bounds.size[axis] - window.size[axis];
    // Content that fits has nowhere to scroll, so the value is ignored and the content goes to its
    // start.
    if (range <= kTolerance) {
        ClampAxis(axis);
        return;
    }
    // The inverse of NormalizedPosition: value 0.5 over a range of 300 puts the content's low edge
    // 150 below the window's.
    const float wantedMin = window.min[axis] - std::clamp(value, 0.f, 1.f) * range;
    Vector2 delta{0, 0};
    delta[axis] = wantedMin - bounds.min[axis];
    MoveContent(delta);
}

float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(kY); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(kY, value); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(kX); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(kX, value); }

void ScrollRect::MoveContent(Vector2 windowDelta) {
    RectTransform* target = content.Get();
    if (!target) return;
    // From the window's space to the space the content's anchored position lives in (its parent's).
    const UiFrame window = RectTransform::FrameOf(gameObject());
    const Transform* parent = target->transform().parent();
    const UiFrame parentFrame = parent ? RectTransform::FrameOf(parent->gameObject()) : window;
    // The movement goes through screen pixels because the two spaces may differ in scale: 10 units
    // at 2 pixels each are 20 pixels, or 5 units in a parent at 4 pixels each.
    const Vector2 onScreen = LinearOf(window.toScreen, windowDelta);
    // A parent flattened to zero scale has no inverse, so the content stays where it is.
    const float det = glm::determinant(parentFrame.toScreen);
    if (std::abs(det) < 1e-12f) return;
    target->anchoredPosition += LinearOf(glm::inverse(parentFrame.toScreen), onScreen);
}

void ScrollRect::ClampAxis(int axis) {
    UiRect bounds;
    if (!ContentBounds(bounds)) return;
    const UiRect window = RectTransform::FrameOf(gameObject()).rect;
    Vector2 delta{0, 0};
    if (bounds.size[axis] - window.size[axis] <= kTolerance) {
        // Content that fits sits at the start: its top (vertical) or left edge (horizontal).
        delta[axis] = axis == kY ? window.max()[kY] - bounds.max()[kY] : window.min[kX] - bounds.min[kX];
    } else if (bounds.min[axis] > window.min[axis]) {
        // A gap at the low edge is closed: a window from 0 to 200 with content from 30 to 530
        // moves it by -30. Content larger than the window cannot leave gaps at both edges, so one
        // correction is enough.
        delta[axis] = window.min[axis] - bounds.min[axis];
    } else if (bounds.max()[axis] < window.max()[axis]) {
        delta[axis] = window.max()[axis] - bounds.max()[axis];
    }
    if (delta[axis] != 0) MoveContent(delta);
}

// An axis that does not scroll is left where the game placed it.
void ScrollRect::KeepContentInside() {
    if (vertical) ClampAxis(kY);
    if (horizontal) ClampAxis(kX);
}

void ScrollRect::OnScroll(const PointerEventData& eventData) {
    if (dragging_) return;  // the finger holding the content wins
    // Wheel up shows what lies above: the content moves down under the window (and right for left).
    Vector2 delta{0, 0};
    if (vertical) delta.y = -eventData.scrollDelta.y * scrollSensitivity;
    if (horizontal) delta.x = -eventData.scrollDelta.x * scrollSensitivity;
    // In a list that scrolls only sideways, a plain wheel drives the horizontal axis: a step up
    // moves the content right and shows what lies to the left.
    if (!vertical && horizontal && eventData.scrollDelta.x == 0) delta.x = eventData.scrollDelta.y * scrollSensitivity;
    if (delta == Vector2(0, 0)) return;
    MoveContent(delta);
    KeepContentInside();
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    RectTransform* target = content.Get();
    // A second finger cannot take over a running drag.
    if (!target || dragging_) return;
    // From where the finger went down, so the content stays under the finger past the drag threshold.
    Vector2 local;
    if (!RectTransform::FrameOf(gameObject()).ToLocal(eventData.pressPosition, local)) return;
    dragging_ = true;
    dragFinger_ = eventData.pointerId;
    dragStartPointer_ = local;
    dragStartContent_ = target->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    RectTransform* target = content.Get();
    if (!target || !dragging_ || eventData.pointerId != dragFinger_) return;
    Vector2 local;
    if (!RectTransform::FrameOf(gameObject()).ToLocal(eventData.position, local)) return;
    Vector2 moved = local - dragStartPointer_;
    if (!horizontal) moved.x = 0;
    if (!vertical) moved.y = 0;
    // Measured from where the drag began, so clamping at an edge does not lose the finger's place.
    target->anchoredPosition = dragStartContent_;
    MoveContent(moved);
    KeepContentInside();
}

void ScrollRect::OnEndDrag(const PointerEventData& eventData) {
    // Another finger's end must not stop the drag that is running.
    if (eventData.pointerId != dragFinger_) return;
    dragging_ = false;
    dragFinger_ = -1;
}

// A drag cut short by disabling would otherwise leave dragging_ set, and both the wheel and new
// drags would be refused.
void ScrollRect::OnDisable() {
    dragging_ = false;
    dragFinger_ = -1;
}

}  // namespace engine
