/*
 * Tracks two sets of finger ids, those that pressed the button and those now over it, and derives
 * the pressed look from their overlap. Each pointer event updates a set and then the tint.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace {
void AddOnce(std::vector<int>& fingers, int id) {
    if (std::find(fingers.begin(), fingers.end(), id) == fingers.end()) fingers.push_back(id);
}
void RemoveFinger(std::vector<int>& fingers, int id) { std::erase(fingers, id); }
}  // namespace

bool Button::isPressed() const {
    if (!interactable) return false;
    // A finger that slides off stays in the holding list, so sliding back shows the button pressed
    // again without a new press.
    for (int id : holdingFingers_)
        if (std::find(fingersOver_.begin(), fingersOver_.end(), id) != fingersOver_.end()) return true;
    return false;
}

void Button::ApplyTint() {
    // Found late, so the image may be added after the button.
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
    Image* image = targetGraphic.Get();
    if (!image) return;
    image->SetStateTint(!interactable ? disabledColor : isPressed() ? pressedColor : normalColor);
}

void Button::OnDisable() {
    // A disabled component gets no pointer events, so a finger lifted meanwhile would otherwise
    // stay recorded as holding.
    holdingFingers_.clear();
    fingersOver_.clear();
    ApplyTint();
}

// The colours and interactable are plain fields, so changes to them are only noticed here.
void Button::LateUpdate() { ApplyTint(); }

void Button::OnPointerDown(const PointerEventData& eventData) {
    if (!interactable) return;
    AddOnce(holdingFingers_, eventData.pointerId);
    AddOnce(fingersOver_, eventData.pointerId);
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData& eventData) {
    // Not guarded by interactable: a finger that pressed before the button was switched off must
    // still be let go.
    RemoveFinger(holdingFingers_, eventData.pointerId);
    ApplyTint();
}

void Button::OnPointerEnter(const PointerEventData& eventData) {
    AddOnce(fingersOver_, eventData.pointerId);
    ApplyTint();
}

void Button::OnPointerExit(const PointerEventData& eventData) {
    RemoveFinger(fingersOver_, eventData.pointerId);
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!interactable) return;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
    onClick.Invoke(*this);
}

}  // namespace engine
