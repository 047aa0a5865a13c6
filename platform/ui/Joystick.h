#pragma once
// An on-screen stick: the first finger that goes down on its base steers it until it lifts. The
// direction is the finger's offset from the base's centre in screen terms, over the base's radius.
#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler {
public:
    // The knob drawn under the finger; a child of the base, anchored at its centre.
    Ref<RectTransform> handle;
    // Deflections shorter than this (a fraction of the radius) read as zero.
    float deadZone = 0.1f;
    // How far the knob may travel, as a fraction of the base's radius.
    float handleRange = 1.f;

    // Length 0 (at rest, or inside the dead zone) up to 1 (at or beyond the rim); y up on the screen.
    Vector2 Direction() const { return direction_; }
    bool isHeld() const { return finger_ >= 0; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Follow(Vector2 screen);
    void Release();

    int finger_ = -1;
    Vector2 direction_{0, 0};
};

}  // namespace engine
