#pragma once
// Touches, mouse, keys and the two movement axes, as the games read them each frame.
// The window backend, tests and scripted runs all feed it through the same injection calls.
#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Screen pixels, origin bottom-left, y up (as the usual engines give touch positions).
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
};

enum class KeyCode {
    None, Space, Return, Escape, Backspace, Tab,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftShift, RightShift, LeftControl, RightControl, Mouse0, Mouse1,
    Count
};

class Input {
public:
    // Fingers held down at once (sixteen players with two each fit); a further finger is ignored
    // until one lifts.
    static constexpr int kMaxTouches = 40;

    // Touches of this frame (fingers, and the mouse as finger 0 when no touch screen is used).
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down arrows, W/S), -1..1; unknown names give 0.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name) { return GetAxis(name); }

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // Wheel steps of this frame: y > 0 away from the player (scroll up), x > 0 to the right.
    static Vector2 mouseScrollDelta();

    // Injection, used by the window, tests and scripts. Positions are screen pixels, y up.
    static void FingerDown(int fingerId, Vector2 position);
    static void FingerMove(int fingerId, Vector2 position);
    static void FingerUp(int fingerId, Vector2 position);
    static void FingerCancel(int fingerId);
    // Whether the finger is down as the injected events leave it (those not yet applied included).
    static bool IsFingerDown(int fingerId);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Overrides an axis until cleared with ClearAxisOverride.
    static void SetAxis(const std::string& name, float value);
    static void ClearAxisOverride(const std::string& name);
    // The mouse acts as finger 0 with its left button; real touches turn this off.
    static void SetMouseIsTouch(bool value);
    static void MouseMove(Vector2 position);
    static void MouseScroll(Vector2 steps);

    // Called once at the start of every frame: applies the injected events of the last frame.
    static void BeginFrame();
    static void Reset();
    static KeyCode KeyFromName(const std::string& name);
};

}  // namespace engine
