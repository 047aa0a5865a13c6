#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::ApplyLayout() {
    const auto* own = GetComponent<RectTransform>();
    if (!own) return;
    const float innerWidth = own->rect().width() - padding.left - padding.right;
    const auto children = LayoutChildren();
    float y = padding.top;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        // A laid-out child's size is its sizeDelta (its anchors are pinned by the previous layout).
        const Vector2 size{childControlWidth ? innerWidth : child.rect().width(), child.rect().height()};
        if (i > 0) y += spacing;
        PlaceChild(child, {padding.left, y}, size);
        y += size.y;
    }
    FitHeight(y + padding.bottom);
}

}  // namespace engine
