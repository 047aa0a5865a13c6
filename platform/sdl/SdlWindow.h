#pragma once
// The game's window: a resizable SDL window that draws the fixed 16:9 picture and shows it letterboxed;
// turns mouse, touch, keys and closing into engine input. With a graphics card it draws through SDL's
// renderer; when the only renderer runs on the CPU it draws in software straight into the window's surface.
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/render/Letterbox.h"
#include "platform/sdl/SdlPainter.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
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
        // Waits for the display (or, drawing in software, paces frames to 60 a second).
        bool vsync = true;
        // When set, each frame's time from reading input to the picture shown is written here in
        // milliseconds, one line a frame.
        std::string frameLogPath;
        // Refuses SDL's drivers that show nothing (offscreen, dummy): a window run needs a display.
        bool requireDisplay = false;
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
    // True when drawing goes in software into the window's surface rather than through a renderer.
    bool drawsInSoftware() const { return renderer_ == nullptr; }
    // False when a frame log was asked for and its file could not be opened.
    bool frameLogReady() const { return frameLogWanted_ == (frameLog_ != nullptr); }
    // Closes the frame log; false when any of it could not be written.
    bool FinishFrameLog();

private:
    SdlWindow() = default;
    bool OpenRenderer();
    bool OpenSurface();
    // Draws straight into the window's surface when it has the picture's size, else into a picture
    // of its own that Present scales into the window.
    void ChooseSurfaceTarget();
    void PresentSurface();
    void EndFrame();
    // Window coordinates (y down) to screen pixels (y up) of the picture.
    Vector2 ToScreen(float windowX, float windowY) const;
    void HandleFinger(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    int FingerIdFor(int64_t sdlFinger);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    // Drawing in software: the window's surface, and the picture used when it is not the drawing size.
    SDL_Surface* windowSurface_ = nullptr;
    SDL_Surface* pictureSurface_ = nullptr;
    // Drawing in software: the picture last sent to the window, and whether the window needs it again
    // (uncovered, resized) though it did not change.
    uint64_t shownPicture_ = 0;
    bool mustShow_ = true;
    bool vsync_ = true;
    std::unique_ptr<SdlPainter> painter_;
    std::FILE* frameLog_ = nullptr;
    bool frameLogWanted_ = false;
    bool frameLogFailed_ = false;
    uint64_t frameStart_ = 0;
    uint64_t lastPaced_ = 0;
    Vector2 drawingSize_{1280, 720};
    // Touch fingers by SDL id, numbered from 0 the way games expect.
    std::map<int64_t, int> fingers_;
    bool touchSeen_ = false;
    bool leftButtonDown_ = false;
    bool quit_ = false;
};

}  // namespace engine
