/*
 * Turns one finger's events into a steering direction and a knob offset. A press claims the stick
 * by storing the finger's id, drags with that id go through Follow, and lifting it or disabling
 * the component resets everything through Release. A finger_ of -1 means the stick is free.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace engine {

void Joystick::OnPointerDown(const PointerEventData& eventData) {
    if (finger_ >= 0) return;  // one finger per stick
    finger_ = eventData.pointerId;
    Follow(eventData.position);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The knob follows the finger from the first pixel.
    eventData.useDragThreshold = false;
}

void Joystick::OnDrag(const PointerEventData& eventData) {
    if (eventData.pointerId == finger_) Follow(eventData.position);
}

void Joystick::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.pointerId == finger_) Release();
}

void Joystick::OnDisable() { Release(); }

void Joystick::Follow(Vector2 screen) {
    const UiFrame base = RectTransform::FrameOf(gameObject());
    const float radius = 0.5f * std::min(base.rect.width(), base.rect.height());
    Vector2 local;
    // The last direction and knob position stay when the base has no size or the point cannot be
    // mapped.
    if (radius <= 0 || !base.ToLocal(screen, local)) return;
    const Vector2 offset = Vec2::ClampMagnitude((local - base.rect.center()) / radius, 1.f);

    // The same offset seen on the screen, so a turned stick still steers the way the finger points.
    const Vector2 screenCenter = base.ToScreen(base.rect.center());
    // The radius in pixels, measured along the base's own x axis: 50 units at 2 pixels each make
    // 100, so a finger 60 pixels above the centre reads (0, 0.6).
    const Vector2 screenRim = base.ToScreen(base.rect.center() + Vector2(radius, 0));
    const float screenRadius = Vec2::Distance(screenCenter, screenRim);
    const Vector2 onScreen =
        screenRadius > 0 ? Vec2::ClampMagnitude((screen - screenCenter) / screenRadius, 1.f) : Vector2(0, 0);
    direction_ = Vec2::Magnitude(onScreen) < deadZone ? Vector2(0, 0) : onScreen;

    if (RectTransform* knob = handle.Get()) knob->anchoredPosition = offset * radius * handleRange;
}

void Joystick::Release() {
    finger_ = -1;
    direction_ = {0, 0};
    if (RectTransform* knob = handle.Get()) knob->anchoredPosition = {0, 0};
}

}  // namespace engine
