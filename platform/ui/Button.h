#pragma once
// A tappable widget: calls its click handlers when a finger goes down and comes up on it, and tints
// its target image while pressed or when not interactable.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/ClickEvent.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    ClickEvent onClick;
    // A button that is not interactable ignores fingers and shows its disabled tint.
    bool interactable = true;
    // The image tinted by the button's state; the image on the same object unless set.
    Ref<Image> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Held by a finger that is still over it.
    bool isPressed() const;

    void OnDisable() override;
    void LateUpdate() override;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void ApplyTint();
    std::vector<int> holdingFingers_;
    std::vector<int> fingersOver_;
};

}  // namespace engine
