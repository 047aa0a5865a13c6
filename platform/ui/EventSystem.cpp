/*
 * Turns the touches and mouse wheel reported by Input into pointer events on UI objects.
 * BeginFrame routes every touch through a raycast, and each finger keeps its own record of what it
 * hovers, pressed and drags between frames. Press chooses the targets, Move may start a drag and
 * give up the click, and Release sends the closing events and clears the targets. Events go to the
 * nearest object up the hierarchy that handles them, except hover, which reaches the whole chain
 * of parents. The collected item list is shared by the routing steps and marked stale whenever
 * handlers may have changed the widgets.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
namespace {
// Handlers of one kind on an object's live, enabled components.
template <class Handler> std::vector<Handler*> HandlersOn(const GameObject& object) {
    // The handlers are gathered before any is called, so a handler that adds components does not
    // disturb the loop over them.
    std::vector<Handler*> found;
    if (object.isPendingDestroy() || !object.activeInHierarchy()) return found;
    for (const auto& component : object.components()) {
        if (component->isPendingDestroy() || !component->enabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) found.push_back(handler);
    }
    return found;
}

// The object itself or its nearest parent that takes this kind of event.
template <class Handler> GameObject* FindTaker(GameObject* object) {
    // Lets a press on a label inside a button reach the button. A null object gives null.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<Handler>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

// Calls every handler of that kind on the object; a handler that throws is logged, the rest still run.
template <class Handler, class Call> void Send(GameObject* object, const char* what, Call call) {
    if (!object) return;
    for (Handler* handler : HandlersOn<Handler>(*object)) {
        // The handler interfaces are separate from Component, so a cast across is needed to ask
        // about its state.
        auto* component = dynamic_cast<Component*>(handler);
        if (component && !component->isActiveAndEnabled()) continue;  // an earlier handler switched it off
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " on '" + object->name + "' failed: " + e.what());
        } catch (...) {
            Log::Error(std::string(what) + " on '" + object->name + "' failed");
        }
    }
}

std::vector<GameObject*> ChainUp(GameObject* object) {
    std::vector<GameObject*> chain;
    // Deepest object first, the root last; UpdateHover depends on this order.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
    return chain;
}
}  // namespace

EventSystem* EventSystem::current() { return Engine::FindSystem<EventSystem>(); }

void EventSystem::Install() {
    InputSystem::Install();
    // A second call finds the system already there and adds none.
    if (!current()) Engine::AddSystem(std::make_shared<EventSystem>());
}

void EventSystem::BeginFrame() {
    try {
        // Input is routed over the layout as it stands now; with none, the drawing pass lays out.
        itemsStale_ = true;
        // Without touches or scrolling nothing needs a raycast, so the layout work is skipped.
        if (!Input::touches().empty() || Input::mouseScrollDelta() != Vector2(0, 0)) {
            items_ = &UiTree::LayOutAndCollect();
            itemsStale_ = false;
        }
        // Route sets the flag again for each finger that is reported; those left false are removed
        // below.
        for (auto& [id, finger] : fingers_) finger.seen = false;
        for (const Touch& touch : Input::touches()) Route(touch);
        if (Input::mouseScrollDelta() != Vector2(0, 0)) RouteScroll();
        // Fingers Input no longer reports: those that ended last frame, or vanished without an end.
        for (auto it = fingers_.begin(); it != fingers_.end();) {
            if (it->second.seen) {
                ++it;
                continue;
            }
            // For a finger that ended normally Release has already cleared its targets and hover,
            // so this sends nothing more. One that vanished while held gets its pointer up, end
            // drag and exits here.
            Cancel(it->second);
            it = fingers_.erase(it);
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("UI input routing failed: ") + e.what());
    }
    // The list is only borrowed from UiTree for the length of this call.
    items_ = nullptr;
    itemsStale_ = true;
}

void EventSystem::Route(const Touch& touch) {
    if (itemsStale_) {
        items_ = &UiTree::Collect();
        itemsStale_ = false;
    }
    GameObject* hit = UiTree::Raycast(*items_, touch.position);

    auto existing = fingers_.find(touch.fingerId);
    // A finger that begins again without having ended first lets go of its old press, so that
    // widget is not left pressed.
    if (touch.phase == TouchPhase::Began && existing != fingers_.end()) Cancel(existing->second);
    Finger& finger = fingers_[touch.fingerId];
    finger.seen = true;
    // Taken from the raycast before any handler runs, and kept after a release clears the hover,
    // so IsPointerOverGameObject still answers for a finger that has just lifted.
    finger.overUi = hit != nullptr;
    PointerEventData& data = finger.data;
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.delta = touch.deltaPosition;

    // Handlers may move, hide or create widgets: the next finger looks again.
    itemsStale_ = true;
    switch (touch.phase) {
        case TouchPhase::Began:
            // Hover comes before the press, so a widget receives its enter event before its down
            // event.
            UpdateHover(finger, hit);
            Press(finger, hit);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            UpdateHover(finger, hit);
            if (touch.deltaPosition != Vector2(0, 0)) Move(finger);
            break;
        case TouchPhase::Ended:
            // The last movement is handled before the release: it can still start a drag, which
            // may rule out the click.
            UpdateHover(finger, hit);
            if (touch.deltaPosition != Vector2(0, 0)) Move(finger);
            Release(finger, hit, false);
            break;
        case TouchPhase::Canceled:
            Cancel(finger);
            break;
    }
}

void EventSystem::RouteScroll() {
    if (itemsStale_) {
        items_ = &UiTree::Collect();
        itemsStale_ = false;
    }
    // The wheel belongs to no finger, so the target is found from the mouse position and the event
    // data is built anew.
    GameObject* taker = FindTaker<IScrollHandler>(UiTree::Raycast(*items_, Input::mousePosition()));
    if (!taker) return;
    PointerEventData data;
    data.position = Input::mousePosition();
    data.scrollDelta = Input::mouseScrollDelta();
    data.pointerCurrentRaycast = taker;
    itemsStale_ = true;
    Send<IScrollHandler>(taker, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::UpdateHover(Finger& finger, GameObject* hit) {
    GameObject* previous = finger.hovered.Get();
    finger.data.pointerCurrentRaycast = hit;
    if (previous == hit) return;
    // Moving from a label in button A to button B, both in one panel: the label and A get exits, B
    // gets an enter, and the panel gets neither because it is in both chains.
    const std::vector<GameObject*> left = ChainUp(previous);
    const std::vector<GameObject*> entered = ChainUp(hit);
    auto inChain = [](const std::vector<GameObject*>& chain, GameObject* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    finger.hovered = hit;
    // Exits from the deepest object up to the shared parent, then enters from the shared parent down.
    for (GameObject* o : left) {
        // Everything above the first shared object is shared too, so the exits can stop here.
        if (inChain(entered, o)) break;
        Send<IPointerExitHandler>(o, "Pointer exit", [&](IPointerExitHandler& h) { h.OnPointerExit(finger.data); });
    }
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        if (inChain(left, *it)) continue;
        Send<IPointerEnterHandler>(*it, "Pointer enter",
                                   [&](IPointerEnterHandler& h) { h.OnPointerEnter(finger.data); });
    }
}

void EventSystem::Press(Finger& finger, GameObject* hit) {
    PointerEventData& data = finger.data;
    // Move measures the drag distance from this point.
    data.pressPosition = data.position;
    data.dragging = false;
    data.useDragThreshold = true;
    data.eligibleForClick = true;

    GameObject* clickTaker = FindTaker<IPointerClickHandler>(hit);
    GameObject* pressTaker = FindTaker<IPointerDownHandler>(hit);
    // An object that only takes clicks still counts as pressed. Without this, Move would find no
    // pressed object and a drag starting elsewhere would leave the click alive.
    if (!pressTaker) pressTaker = clickTaker;
    GameObject* dragTaker = FindTaker<IDragHandler>(hit);
    finger.clickTarget = clickTaker;
    data.pointerPress = pressTaker;
    data.pointerDrag = dragTaker;

    // A press picks the button under the finger, or clears the choice.
    Button* pressedButton = hit ? hit->GetComponentInParent<Button>() : nullptr;
    // Chosen before the handlers are called, so a handler that selects something else has the last
    // word.
    selected_ = pressedButton ? &pressedButton->gameObject() : nullptr;

    Send<IPointerDownHandler>(pressTaker, "Pointer down", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Sent before any movement is handled, so a handler can clear useDragThreshold and have the
    // drag start at the first movement.
    Send<IInitializePotentialDragHandler>(dragTaker, "Drag start",
                                          [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(Finger& finger) {
    PointerEventData& data = finger.data;
    GameObject* dragTaker = data.pointerDrag.Get();
    if (!dragTaker) return;
    if (!data.dragging) {
        // The distance is from the press, not from the last frame, so slow movement adds up: with
        // a threshold of 10, three steps of 4 in one direction reach 4, 8 and 12, and the third
        // starts the drag.
        if (data.useDragThreshold && Vec2::Distance(data.position, data.pressPosition) < dragThreshold) return;
        data.dragging = true;
        Send<IBeginDragHandler>(dragTaker, "Begin drag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Dragging something else (a scroll view under a button) ends the press without a click.
        if (GameObject* pressTaker = data.pointerPress.Get(); pressTaker && pressTaker != dragTaker) {
            Send<IPointerUpHandler>(pressTaker, "Pointer up", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
            finger.clickTarget.Reset();
            data.eligibleForClick = false;
        }
    }
    // Also reached in the call that began the drag, so the first OnDrag follows OnBeginDrag at
    // once.
    Send<IDragHandler>(dragTaker, "Drag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Finger& finger, GameObject* hit, bool canceled) {
    PointerEventData& data = finger.data;
    GameObject* pressTaker = data.pointerPress.Get();
    GameObject* clickTaker = finger.clickTarget.Get();
    Send<IPointerUpHandler>(pressTaker, "Pointer up", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The object under the finger must lead to the same click target as the press did. Pressing a
    // button's label and lifting on its icon is a click; lifting on another button is not. The
    // search runs after pointer up, so a button that its up handler disables is not clicked.
    if (!canceled && data.eligibleForClick && clickTaker && FindTaker<IPointerClickHandler>(hit) == clickTaker)
        Send<IPointerClickHandler>(clickTaker, "Click", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Send<IEndDragHandler>(data.pointerDrag.Get(), "End drag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // With the targets empty, a second Release of this finger does nothing, which BeginFrame and
    // SceneUnloading rely on.
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
    finger.clickTarget.Reset();
    data.dragging = false;
    data.eligibleForClick = false;
    // A lifted finger is over nothing any more.
    UpdateHover(finger, nullptr);
}

// Sends pointer up, end drag and the exits like a normal release, but no click.
void EventSystem::Cancel(Finger& finger) { Release(finger, nullptr, true); }

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    auto it = fingers_.find(fingerId);
    // An unknown finger id counts as not over the UI.
    return it != fingers_.end() && it->second.overUi;
}

// Casts at the mouse position at the time of the call, so it does not depend on a touch having
// been routed.
bool EventSystem::IsPointerOverGameObject() const { return UiTree::Raycast(Input::mousePosition()) != nullptr; }

void EventSystem::SceneUnloading(Scene&) {
    // Held fingers let go of what they hold (a widget that survives the load must not stay pressed);
    // a finger still down starts afresh in the next scene and presses nothing until it lifts.
    for (auto& [id, finger] : fingers_) Cancel(finger);
    fingers_.clear();
    items_ = nullptr;
    itemsStale_ = true;
}

// Unlike SceneUnloading this tells no widget anything: the fingers are simply forgotten, and the
// selection is cleared as well.
void EventSystem::Reset() {
    fingers_.clear();
    items_ = nullptr;
    itemsStale_ = true;
    selected_.Reset();
}

}  // namespace engine
