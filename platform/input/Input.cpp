/*
 * Collects finger, key and scroll events between frames and publishes them as one steady snapshot
 * per frame. The feeding methods append to queues in a shared InputState, BeginFrame drains them
 * into touches and key flags, and the getters read the result, so BeginFrame has to run once per
 * frame before game code asks. The mouse position is the exception: it changes as soon as it is
 * reported. While mouseIsTouch is set, finger 0 also drives the mouse position and Mouse0.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {
enum class EventKind { Down, Move, Up, Cancel };

struct FingerEvent {
    EventKind kind;
    int fingerId;
    Vector2 position;
};

// held lasts until a release is processed, while down, up and scroll describe one frame and are
// rebuilt by BeginFrame. The pending members hold what has arrived but is not yet visible to the
// getters.
struct InputState {
    std::vector<Touch> touches;
    std::deque<FingerEvent> pendingFingers;
    std::array<bool, size_t(KeyCode::Count)> held{};
    std::array<bool, size_t(KeyCode::Count)> down{};
    std::array<bool, size_t(KeyCode::Count)> up{};
    std::deque<std::pair<KeyCode, bool>> pendingKeys;
    std::map<std::string, float> axisOverrides;
    bool mouseIsTouch = true;
    Vector2 mouse{0, 0};
    Vector2 pendingScroll{0, 0};
    Vector2 scroll{0, 0};
    bool touchCapLogged = false;
};

InputState& State() {
    static InputState state;
    return state;
}

// The enum value is the array index, so a key must be below KeyCode::Count.
size_t Index(KeyCode key) { return size_t(key); }

// The pointer leads into the touches vector, so adding or erasing touches can invalidate it; look
// it up again for each event.
Touch* FindTouch(int fingerId) {
    for (auto& t : State().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Two keys for the same direction count once, and opposite directions cancel: left with right
// gives 0, left with A still gives -1.
float KeyAxis(KeyCode negativeA, KeyCode negativeB, KeyCode positiveA, KeyCode positiveB) {
    const auto& held = State().held;
    float value = 0;
    if (held[Index(negativeA)] || held[Index(negativeB)]) value -= 1;
    if (held[Index(positiveA)] || held[Index(positiveB)]) value += 1;
    return value;
}
}  // namespace

int Input::touchCount() { return int(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    // An index out of range yields a default Touch, so a caller need not check the count first.
    if (index < 0 || index >= int(touches.size())) return {};
    return touches[size_t(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches; }

bool Input::GetKey(KeyCode key) { return State().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return State().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return State().up[Index(key)]; }

float Input::GetAxis(const std::string& name) {
    auto& state = State();
    // An override wins over the keys, even at value 0, until ClearAxisOverride removes it. It also
    // allows axis names beyond the two built in below.
    if (auto it = state.axisOverrides.find(name); it != state.axisOverrides.end()) return it->second;
    if (name == "Horizontal") return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    return 0.f;
}

bool Input::GetMouseButton(int button) {
    // Any button other than 0 is read as Mouse1.
    return GetKey(button == 0 ? KeyCode::Mouse0 : KeyCode::Mouse1);
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(button == 0 ? KeyCode::Mouse0 : KeyCode::Mouse1);
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(button == 0 ? KeyCode::Mouse0 : KeyCode::Mouse1);
}
Vector2 Input::mousePosition() { return State().mouse; }

void Input::FingerDown(int fingerId, Vector2 position) {
    State().pendingFingers.push_back({EventKind::Down, fingerId, position});
    if (fingerId == 0 && State().mouseIsTouch) {
        State().mouse = position;
        // The press goes through the key queue, so GetMouseButtonDown reports it only after the
        // next BeginFrame, although the position has already changed.
        KeyDown(KeyCode::Mouse0);
    }
}

void Input::FingerMove(int fingerId, Vector2 position) {
    State().pendingFingers.push_back({EventKind::Move, fingerId, position});
    if (fingerId == 0 && State().mouseIsTouch) State().mouse = position;
}

void Input::FingerUp(int fingerId, Vector2 position) {
    State().pendingFingers.push_back({EventKind::Up, fingerId, position});
    if (fingerId == 0 && State().mouseIsTouch) {
        State().mouse = position;
        KeyUp(KeyCode::Mouse0);
    }
}

// The position is only a filler; BeginFrame does not read it for a cancel, and the touch ends
// where it last was.
void Input::FingerCancel(int fingerId) { State().pendingFingers.push_back({EventKind::Cancel, fingerId, {0, 0}}); }

// Answers for the latest reported state, ahead of BeginFrame. The newest queued down, up or cancel
// of the finger decides, with moves skipped as they change nothing here; without one, the
// published touch does. A down followed by a move gives true even before the next frame.
bool Input::IsFingerDown(int fingerId) {
    const auto& pending = State().pendingFingers;
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (it->fingerId != fingerId || it->kind == EventKind::Move) continue;
        return it->kind == EventKind::Down;
    }
    const Touch* touch = FindTouch(fingerId);
    return touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
}

void Input::KeyDown(KeyCode key) { State().pendingKeys.push_back({key, true}); }
void Input::KeyUp(KeyCode key) { State().pendingKeys.push_back({key, false}); }

void Input::SetAxis(const std::string& name, float value) {
    State().axisOverrides[name] = std::clamp(value, -1.f, 1.f);
}
void Input::ClearAxisOverride(const std::string& name) { State().axisOverrides.erase(name); }
void Input::SetMouseIsTouch(bool value) { State().mouseIsTouch = value; }
void Input::MouseMove(Vector2 position) { State().mouse = position; }
// Steps add up until BeginFrame publishes the sum, so several wheel events in one frame are not
// lost.
void Input::MouseScroll(Vector2 steps) { State().pendingScroll += steps; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

void Input::BeginFrame() {
    auto& state = State();
    // Touches that ended last frame go; the rest hold still unless an event moves them.
    std::erase_if(state.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : state.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // A finger gets at most one phase change per frame: an up right after its down waits a frame.
    std::deque<FingerEvent> deferred;
    // Lists the fingers that began or ended in this pass; their further downs, ups and cancels are
    // put off to the next frame.
    std::vector<int> changedThisFrame;
    while (!state.pendingFingers.empty()) {
        FingerEvent e = state.pendingFingers.front();
        state.pendingFingers.pop_front();
        const bool alreadyChanged =
            std::find(changedThisFrame.begin(), changedThisFrame.end(), e.fingerId) != changedThisFrame.end();
        Touch* touch = FindTouch(e.fingerId);
        switch (e.kind) {
            case EventKind::Down:
                if (touch) {
                    // After a lift in this same frame the ended touch is still listed. Waiting
                    // lets the next BeginFrame erase it, so the new down starts a fresh touch with
                    // Began.
                    if (alreadyChanged) { deferred.push_back(e); break; }
                    // A down for a finger already touching is treated as a jump to the new
                    // position, so one finger id does not get two touches.
                    touch->phase = TouchPhase::Moved;
                    touch->deltaPosition = e.position - touch->position;
                    touch->position = e.position;
                } else if (state.touches.size() >= size_t(kMaxTouches)) {
                    // Its moves and lift find no touch and go too.
                    if (!state.touchCapLogged)
                        Log::Warning("Input: more than " + std::to_string(kMaxTouches) +
                                     " fingers held at once; the others are ignored");
                    // The flag limits the warning to one until Reset, as the cap could be hit
                    // again and again.
                    state.touchCapLogged = true;
                } else {
                    state.touches.push_back({e.fingerId, TouchPhase::Began, e.position, {0, 0}});
                    changedThisFrame.push_back(e.fingerId);
                }
                break;
            case EventKind::Move:
                if (!touch) break;
                if (touch->phase == TouchPhase::Began) {
                    // The down point stays put for its frame, so widgets are hit where the finger went down.
                    deferred.push_back(e);
                    break;
                }
                // Deltas add up over the frame: moves from x 10 to 12 and then 15 leave a delta of
                // 5.
                touch->deltaPosition += e.position - touch->position;
                touch->position = e.position;
                touch->phase = TouchPhase::Moved;
                break;
            case EventKind::Up:
            case EventKind::Cancel:
                if (!touch) break;
                // With a down at x 10, a move to 20 and a lift at 20 all queued together, the
                // first frame shows Began at 10 and defers the rest. The next frame applies the
                // move and the lift, showing Ended at 20 with a delta of 10.
                if (alreadyChanged) { deferred.push_back(e); break; }
                if (e.kind == EventKind::Up) {
                    touch->deltaPosition += e.position - touch->position;
                    touch->position = e.position;
                }
                touch->phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                changedThisFrame.push_back(e.fingerId);
                break;
        }
    }
    // Deferred events keep their order and stand ahead of those that arrive before the next frame.
    state.pendingFingers = std::move(deferred);

    // Keys likewise: a key pressed and released between two frames is held for one frame.
    state.down.fill(false);
    state.up.fill(false);
    std::array<bool, size_t(KeyCode::Count)> changed{};
    std::deque<std::pair<KeyCode, bool>> laterKeys;
    while (!state.pendingKeys.empty()) {
        const auto [key, pressed] = state.pendingKeys.front();
        state.pendingKeys.pop_front();
        const size_t i = Index(key);
        // A press of a key already held, such as a keyboard repeat, raises no second down.
        if (state.held[i] == pressed) continue;
        // For a press and release queued together, this frame shows down and held; the release
        // waits here and shows as up in the next.
        if (changed[i]) {
            laterKeys.push_back({key, pressed});
            continue;
        }
        changed[i] = true;
        state.held[i] = pressed;
        (pressed ? state.down : state.up)[i] = true;
    }
    state.pendingKeys = std::move(laterKeys);

    // Scroll is visible for one frame: with no new steps, the next BeginFrame publishes zero.
    state.scroll = state.pendingScroll;
    state.pendingScroll = {0, 0};
}

// Replacing the whole state also drops queued events and axis overrides and turns mouseIsTouch
// back on.
void Input::Reset() { State() = InputState(); }

KeyCode Input::KeyFromName(const std::string& raw) {
    std::string name;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char c : raw) name.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    static const std::map<std::string, KeyCode> named = {
        {"space", KeyCode::Space}, {"return", KeyCode::Return}, {"enter", KeyCode::Return},
        {"escape", KeyCode::Escape}, {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},
        {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow}, {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow}, {"leftshift", KeyCode::LeftShift}, {"rightshift", KeyCode::RightShift},
        {"leftcontrol", KeyCode::LeftControl}, {"rightcontrol", KeyCode::RightControl},
        {"mouse0", KeyCode::Mouse0}, {"mouse1", KeyCode::Mouse1}};
    if (auto it = named.find(name); it != named.end()) return it->second;
    // This relies on the letters being consecutive in KeyCode: "d" becomes A + 3. The digits below
    // need the same from Alpha0 on.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return KeyCode(int(KeyCode::A) + (name[0] - 'a'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return KeyCode(int(KeyCode::Alpha0) + (name[0] - '0'));
    // An unknown or empty name ends here, so callers can test for None.
    return KeyCode::None;
}

}  // namespace engine
