#pragma once
// The size in pixels of the screen the game draws to (the window, or the offscreen target).

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }
    // Keeps the display awake (the window asks the OS); recorded for tests.
    static void SetNeverSleep(bool value) { neverSleep_ = value; }
    static bool neverSleep() { return neverSleep_; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline bool neverSleep_ = false;
};

}  // namespace engine
