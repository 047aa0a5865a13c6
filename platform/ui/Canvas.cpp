/*
 * Computes how canvas units map to screen pixels and keeps the list of enabled canvases. OnEnable
 * and OnDisable maintain that list, and RootCanvases filters and sorts it afresh on each call, so
 * a changed sortingOrder counts from the next call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
struct CanvasRegistry {
    std::vector<Ref<Canvas>> enabled;
    uint64_t nextSerial = 1;
};
CanvasRegistry& Registry() {
    static CanvasRegistry registry;
    return registry;
}
}  // namespace

Canvas* Canvas::Create(const std::string& name, int order) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    return canvas;
}

float Canvas::scaleFactor() const {
    // Blending is done on logarithms so that doubling and halving cancel out. A 3840x1080 screen
    // against 1920x1080 gives 1 and 0; at match 0.5 the result is 2^0.5, about 1.41. The lower
    // bound of 1 prevents division by zero.
    const float byWidth = std::log2(float(Screen::width()) / std::max(1.f, referenceResolution.x));
    const float byHeight = std::log2(float(Screen::height()) / std::max(1.f, referenceResolution.y));
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

UiFrame Canvas::rootFrame() const {
    const float scale = scaleFactor();
    UiFrame frame;
    frame.toScreen = glm::mat3(scale, 0, 0, 0, scale, 0, 0, 0, 1);
    // At scale 2 a 3840x2160 screen is 1920x1080 units, which toScreen multiplies back to pixels.
    frame.rect = {{0, 0}, Vector2(float(Screen::width()), float(Screen::height())) / scale};
    return frame;
}

UiFrame Canvas::ScreenFrame() {
    UiFrame frame;
    frame.rect = {{0, 0}, {float(Screen::width()), float(Screen::height())}};
    return frame;
}

void Canvas::OnEnable() {
    auto& registry = Registry();
    // Every enabling takes a new serial, so a canvas switched off and on again moves above others
    // of equal order.
    enableSerial_ = registry.nextSerial++;
    registry.enabled.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Registry().enabled, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<Canvas*> Canvas::RootCanvases() {
    auto& registry = Registry();
    // Dropping dead references first lets the loop use each canvas without a null check.
    std::erase_if(registry.enabled, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : registry.enabled) {
        Canvas* c = ref.Get();
        if (c->isPendingDestroy() || !c->isActiveAndEnabled()) continue;
        // The search starts at the parent so that a canvas does not count as its own container.
        const Transform* parent = c->transform().parent();
        if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;
        roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial_ < b->enableSerial_;
    });
    return roots;
}

}  // namespace engine
