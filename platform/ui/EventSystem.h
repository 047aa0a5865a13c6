#pragma once
// Routes every finger of Input to the UI: the topmost tappable widget under a finger takes its press,
// drags and release (a click only if it comes up over the same widget). Each finger is routed on its
// own, so several fingers hold several widgets at once. Also answers "is this finger over the UI".
#include <map>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiTree.h"

namespace engine {

class EventSystem : public EngineSystem {
public:
    // After the input system (-100) has made this frame's touches.
    int order() const override { return -50; }
    void BeginFrame() override;
    void SceneUnloading(Scene&) override;
    void Reset() override;

    // The installed event system, or null.
    static EventSystem* current();
    // Adds the event system (and the input system it reads) to the frame loop once.
    static void Install();

    // Whether this finger was over a tappable widget when the frame's input was routed.
    bool IsPointerOverGameObject(int fingerId) const;
    // Whether the mouse pointer is over a tappable widget now.
    bool IsPointerOverGameObject() const;

    // The widget last pressed or clicked (a button, a tile); null once destroyed or cleared.
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // Pixels a finger must move before a drag starts.
    float dragThreshold = 10.f;

private:
    struct Finger {
        PointerEventData data;
        Ref<GameObject> hovered;
        Ref<GameObject> clickTarget;
        bool overUi = false;
        bool seen = false;
    };
    void Route(const Touch& touch);
    void UpdateHover(Finger& finger, GameObject* hit);
    void Press(Finger& finger, GameObject* hit);
    void Move(Finger& finger);
    void Release(Finger& finger, GameObject* hit, bool canceled);
    void Cancel(Finger& finger);
    // Sends this frame's wheel steps to the scroll view under the mouse.
    void RouteScroll();

    std::map<int, Finger> fingers_;
    Ref<GameObject> selected_;
    // The interface's drawing list while this frame's fingers are routed; looked up again after any handler.
    const std::vector<UiDrawItem>* items_ = nullptr;
    bool itemsStale_ = true;
};

}  // namespace engine
