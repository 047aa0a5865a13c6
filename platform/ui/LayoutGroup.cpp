/*
 * Gathers the children a layout may place and writes their anchors, size and position, overwriting
 * whatever those fields held before.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        if (!object.activeSelf() || object.isPendingDestroy()) continue;
        if (auto* rt = object.GetComponent<RectTransform>()) children.push_back(rt);
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    // With both anchors on one point, sizeDelta is the plain size.
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // Anchored y grows upward, hence the minus: topLeft (10, 20), size (100, 40) and a centred
    // pivot give (60, -40).
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -(topLeft.y + (1 - child.pivot.y) * size.y)};
}

void LayoutGroup::FitHeight(float contentHeight) {
    if (!fitHeightToChildren) return;
    if (auto* own = GetComponent<RectTransform>()) own->SetSizeWithCurrentAnchors(RectAxis::Vertical, contentHeight);
}

}  // namespace engine
