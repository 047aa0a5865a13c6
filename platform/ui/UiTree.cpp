#include "platform/ui/UiTree.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine {
namespace {
void LayoutSubtree(GameObject& object) {
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->ApplyLayout();
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf()) LayoutSubtree(child->gameObject());
    // After the content below was laid out, so its size is current.
    for (ScrollRect* scroll : object.GetComponents<ScrollRect>())
        if (scroll->isActiveAndEnabled() && !scroll->isDragging()) scroll->KeepContentInside();
}

void CollectSubtree(GameObject& object, const UiFrame& frame, const UiRect* clip, std::vector<UiDrawItem>& out) {
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->isActiveAndEnabled()) continue;
        UiDrawItem item;
        item.graphic = graphic;
        item.frame = frame;
        if (clip) {
            item.clip = *clip;
            item.clipped = true;
        }
        out.push_back(item);
    }
    // A scroll view clips what lies below it to its own rectangle.
    UiRect childClip;
    const UiRect* clipBelow = clip;
    for (ScrollRect* scroll : object.GetComponents<ScrollRect>()) {
        if (!scroll->isActiveAndEnabled() || !scroll->clipContent) continue;
        childClip = clip ? clip->Intersect(frame.ScreenBounds()) : frame.ScreenBounds();
        clipBelow = &childClip;
        break;
    }
    for (Transform* child : object.transform().children()) {
        GameObject& childObject = child->gameObject();
        if (!childObject.activeInHierarchy() || childObject.isPendingDestroy()) continue;
        const auto* rt = childObject.GetComponent<RectTransform>();
        CollectSubtree(childObject, rt ? rt->FrameIn(frame) : frame, clipBelow, out);
    }
}
}  // namespace

void UiTree::UpdateLayout() {
    for (Canvas* canvas : Canvas::RootCanvases()) LayoutSubtree(canvas->gameObject());
}

std::vector<UiDrawItem> UiTree::Collect() {
    std::vector<UiDrawItem> items;
    for (Canvas* canvas : Canvas::RootCanvases()) CollectSubtree(canvas->gameObject(), canvas->rootFrame(), nullptr, items);
    return items;
}

GameObject* UiTree::Raycast(const std::vector<UiDrawItem>& items, Vector2 screen) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Graphic* graphic = it->graphic;
        if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
        if (it->clipped && !it->clip.Contains(screen)) continue;
        if (graphic->HitTest(it->frame, screen)) return &graphic->gameObject();
    }
    return nullptr;
}

}  // namespace engine
