/*
 * Works out where an element lies by nesting frames from the outermost canvas, or the screen if
 * there is none, down to the element. FrameIn does one step of that nesting and FrameOf runs it
 * along the chain of parents. Nothing is cached here, so each query walks the hierarchy again and
 * sees the current anchors, offsets and scales.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
}

namespace {
// The object's turn, mirror and scale as a 2D linear map (a half turn about x or y mirrors).
glm::mat3 LinearPart(const Transform& t) {
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale();
    // Dropping z from the turned axes flattens them onto the screen plane; a half turn about y
    // sends x to -x, which mirrors the element.
    const Vector3 x = q * Vector3(s.x, 0, 0);
    const Vector3 y = q * Vector3(0, s.y, 0);
    glm::mat3 m(1.f);
    m[0] = glm::vec3(x.x, x.y, 0);
    m[1] = glm::vec3(y.x, y.y, 0);
    return m;
}

// The walk goes on to the top after a match, so the outermost canvas wins.
Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}
}  // namespace

UiFrame RectTransform::FrameIn(const UiFrame& parentFrame) const {
    const UiRect& parentRect = parentFrame.rect;
    const Vector2 anchorLow = parentRect.min + anchorMin * parentRect.size;
    const Vector2 anchorHigh = parentRect.min + anchorMax * parentRect.size;
    // In a parent 800 wide, anchors 0 and 1 with a sizeDelta of -40 give a width of 760.
    const Vector2 size = anchorHigh - anchorLow + sizeDelta;
    const Vector2 pivotSpot = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;

    glm::mat3 local = LinearPart(transform());
    local[2] = glm::vec3(pivotSpot, 1.f);

    UiFrame result;
    result.toScreen = parentFrame.toScreen * local;
    // The pivot is the origin of the element's space, so turns and scales happen around it; a
    // centred pivot on 200 by 100 puts the lower-left corner at (-100, -50).
    result.rect = {-pivot * size, size};
    return result;
}

UiFrame RectTransform::frame() const { return FrameOf(gameObject()); }

UiFrame RectTransform::FrameOf(const GameObject& object) {
    // From the object up to the outermost canvas (or the top of the hierarchy).
    std::vector<const GameObject*> chain;
    Canvas* root = RootCanvasOf(object);
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
        if (root && &t->gameObject() == &root->gameObject()) break;
    }
    UiFrame current = root ? root->rootFrame() : Canvas::ScreenFrame();
    // The canvas object itself takes the canvas frame; everything below nests inside it.
    const size_t first = root ? chain.size() - 1 : chain.size();
    // The chain runs from child to parent, so it is read backwards to nest each frame in its
    // parent's.
    for (size_t i = first; i-- > 0;) {
        if (const auto* rt = chain[i]->GetComponent<RectTransform>()) current = rt->FrameIn(current);
    }
    return current;
}

Vector2 RectTransform::screenCenter() const {
    const UiFrame f = frame();
    return f.ToScreen(f.rect.center());
}

Canvas* RectTransform::canvas() const { return RootCanvasOf(gameObject()); }

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const Transform* parent = transform().parent();
    const float parentSize = parent ? FrameOf(parent->gameObject()).rect.size[i] : Canvas::ScreenFrame().rect.size[i];
    // Solves FrameIn's size formula for sizeDelta: size 250 in a parent of 400 with anchors 0.25
    // and 0.75 gives 250 - 200 = 50.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

}  // namespace engine
