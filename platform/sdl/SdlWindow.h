#pragma once
// The game's window: a resizable SDL window whose renderer draws the fixed 16:9 picture and shows it
// letterboxed; turns mouse, touch, keys and closing into engine input.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/render/Letterbox.h"
#include "platform/sdl/SdlPainter.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlWindow {
public:
    struct Options {
        std::string title = "Party Games";
        int width = 1280;
        int height = 720;
        // The drawing size the games see (Screen::width/height); the window scales it to fit.
        int drawingWidth = 1280;
        int drawingHeight = 720;
        bool vsync = true;
    };

    // Opens the window; null (logged) when there is no display or SDL fails.
    static std::unique_ptr<SdlWindow> Open(const Options& options);
    static std::unique_ptr<SdlWindow> Open() { return Open(Options{}); }
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The painter for the frame being drawn (the picture, not the window with its bars).
    SdlPainter& painter() { return *painter_; }
    // Feeds this frame's events into Input; true once the player asked to close the window.
    bool PumpEvents();
    // Shows the finished picture in the window, inside bars where the window is not 16:9.
    void Present();
    // Where the picture sits in the window now (window coordinates).
    Letterbox letterbox() const;
    SDL_Window* sdlWindow() const { return window_; }

private:
    SdlWindow() = default;
    // Window coordinates (y down) to screen pixels (y up) of the picture.
    Vector2 ToScreen(float windowX, float windowY) const;
    void HandleFinger(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    int FingerIdFor(int64_t sdlFinger);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    Vector2 drawingSize_{1280, 720};
    // Touch fingers by SDL id, numbered from 0 the way games expect.
    std::map<int64_t, int> fingers_;
    bool touchSeen_ = false;
    bool leftButtonDown_ = false;
    bool quit_ = false;
};

}  // namespace engine
