/*
 * Runs the game's window from opening to closing and carries each frame from input to shown
 * picture. Open settles on one of two drawing paths, a renderer with a target texture or software
 * drawing into the window's surface, and a null renderer_ marks the second from then on. A frame
 * is PumpEvents, then drawing through painter(), then Present. PumpEvents starts the frame's clock
 * and, in software, aims the painter at the current surface; Present shows the picture and
 * finishes in EndFrame, which logs the time and paces. Pointer positions are mapped from the
 * window back into the picture before they reach Input.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/sdl/SdlRendererPainter.h"
#include "platform/sdl/SdlSurfacePainter.h"

namespace engine {
namespace {

// Letters and digits are mapped by offset, so SDLK_c becomes KeyCode::A + 2; this needs A to Z and
// Alpha0 to Alpha9 to stay consecutive in KeyCode. Keys without a mapping give None, which
// PumpEvents drops.
KeyCode KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

// True when the renderer does its work on the CPU: SDL's own software renderer, or OpenGL answered by
// a software rasteriser (no graphics card, a virtual display).
bool RunsOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer that cannot be queried counts as not on the CPU, so Open keeps it.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    // Only the OpenGL family, such as opengl and opengles2, is questioned further; other drivers
    // are judged by the software flag alone.
    if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program needs no link to a GL library. The call needs a
    // current GL context, which creating SDL's OpenGL renderer has set up.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* who = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!who) return false;
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(who, software)) return true;
    return false;
}

// True when the machine shows no graphics card at all (no kernel display or render device), so a
// renderer could only run on the CPU: making one to find that out costs start-up time and memory.
bool NoGraphicsCard() {
#ifdef __linux__
    // With an error code a missing /dev/dri gives an empty loop instead of an exception, and the
    // check below decides.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 is a prefix test: card0 and renderD128 both count as a graphics
        // card.
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return false;
    }
    return !std::filesystem::exists("/dev/nvidia0", error);
#else
    // Elsewhere there is no such check, so Open tries an accelerated renderer first and judges it
    // with RunsOnCpu.
    return false;
#endif
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display for the window: ") + SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing: a window nobody can see.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (options.requireDisplay && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        Log::Error(std::string("No display for the window: only SDL's ") + driver + " video driver is available");
        // No SdlWindow exists yet whose destructor would do this, so video is shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here on a return of null destroys self, and the destructor releases whatever was made
    // so far and shuts video down.
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    // At least 1 by 1, so a zero or negative option cannot ask for an empty picture.
    self->drawingSize_ = {float(std::max(options.drawingWidth, 1)), float(std::max(options.drawingHeight, 1))};
    self->vsync_ = options.vsync;
    self->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (!self->window_) {
        Log::Error(std::string("The window could not open: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // The surface is tried first only when no card was found; if OpenSurface fails, control falls
    // through to the accelerated renderer below.
    if (NoGraphicsCard() && self->OpenSurface()) {
        Log::Message("No graphics card: drawing in software into the window");
    } else if (self->renderer_ = SDL_CreateRenderer(self->window_, -1,
                                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
               !self->renderer_ || RunsOnCpu(self->renderer_)) {
        // A renderer on the CPU only adds work: draw in software into the window's surface instead.
        if (self->renderer_) SDL_DestroyRenderer(self->renderer_);
        // Must be null before OpenSurface succeeds: drawsInSoftware, PumpEvents and Present all
        // choose their path by it.
        self->renderer_ = nullptr;
        if (!self->OpenSurface()) {
            // Last resort when there is no usable surface: whatever renderer SDL offers, even one
            // on the CPU.
            self->renderer_ = SDL_CreateRenderer(self->window_, -1, 0);
            if (!self->OpenRenderer()) return nullptr;
        } else {
            Log::Message("No graphics card: drawing in software into the window");
        }
    } else if (!self->OpenRenderer()) {
        return nullptr;
    }
    if (!options.frameLogPath.empty()) {
        // Set before the file is opened, so a failed open leaves wanted without a file, which
        // frameLogReady reports as false. The window still opens.
        self->frameLogWanted_ = true;
        self->frameLog_ = std::fopen(options.frameLogPath.c_str(), "w");
        if (!self->frameLog_) Log::Error("The frame log " + options.frameLogPath + " could not be written");
        else if (std::fputs("# milliseconds from reading input to the picture shown, one frame a line\n", self->frameLog_) < 0)
            self->frameLogFailed_ = true;
    }
    // Games are told the drawing size, not the window's, so resizing the window does not change
    // their coordinates.
    Screen::SetSize(int(self->drawingSize_.x), int(self->drawingSize_.y));
    return self;
}

bool SdlWindow::OpenRenderer() {
    // Null only when Open's last resort also failed; SDL's software renderer is then asked for by
    // name.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("The window has no renderer: ") + SDL_GetError());
        return false;
    }
    // The games draw into a picture of the fixed size; Present scales it into the window.
    const int width = int(drawingSize_.x), height = int(drawingSize_.y);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!picture_) {
        Log::Error(std::string("The window's picture could not be made: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeLinear);
    // The picture stays the render target between frames; Present switches to the window and back
    // again.
    SDL_SetRenderTarget(renderer_, picture_);
    painter_ = std::make_unique<SdlRendererPainter>(renderer_, width, height);
    return true;
}

bool SdlWindow::OpenSurface() {
    // SDL would otherwise put the window's surface on a GL texture, the very cost being avoided.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The hint has to be set before this call, because SDL chooses how to back the surface when it
    // is first requested.
    windowSurface_ = SDL_GetWindowSurface(window_);
    if (!windowSurface_) {
        Log::Warning(std::string("The window has no surface to draw into: ") + SDL_GetError());
        return false;
    }
    ChooseSurfaceTarget();
    // The painter is still null when a separate picture was needed and could not be made; Open
    // then goes on to a renderer.
    return painter_ != nullptr;
}

// Runs at opening and again in every software PumpEvents. SDL replaces the surface after a resize
// and the old pointer becomes invalid, so it is fetched afresh and the painter aimed before
// anything is drawn.
void SdlWindow::ChooseSurfaceTarget() {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    // A new surface does not hold the last picture, so the next Present must send it even if
    // nothing changed.
    if (screen != windowSurface_) mustShow_ = true;
    windowSurface_ = screen;
    const int width = int(drawingSize_.x), height = int(drawingSize_.y);
    SDL_Surface* target = screen;
    // For a 1280 by 720 drawing, a window surface of that size in a drawable format is drawn into
    // directly; at 1600 by 900 the separate picture is used.
    if (screen->w != width || screen->h != height || !SdlSurfacePainter::CanDrawInto(screen)) {
        // Made once and kept through later resizes, as its size depends only on the drawing size.
        // It takes the surface's format where possible, so PresentSurface can stretch it without
        // conversion.
        if (!pictureSurface_) {
            const Uint32 format =
                SdlSurfacePainter::CanDrawInto(screen) ? screen->format->format : Uint32(SDL_PIXELFORMAT_ARGB8888);
            pictureSurface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
            if (!pictureSurface_) {
                Log::Error(std::string("The window's picture could not be made: ") + SDL_GetError());
                return;
            }
        }
        target = pictureSurface_;
    }
    if (!painter_) {
        auto painter = std::make_unique<SdlSurfacePainter>(target);
        // The same picture frame after frame (a menu left alone) is neither drawn nor shown again.
        painter->SetSkipsUnchangedFrames(true);
        painter_ = std::move(painter);
    } else {
        // The cast holds because this method runs only on the software path, where painter_ is
        // created just above.
        static_cast<SdlSurfacePainter&>(*painter_).Retarget(target);
    }
}

bool SdlWindow::FinishFrameLog() {
    // Without an open file the result is true if no log was asked for and false if opening it
    // failed.
    if (!frameLog_) return !frameLogWanted_;
    // A full disk may show only when the buffer is written out, at the flush or the close.
    bool written = !frameLogFailed_ && std::fflush(frameLog_) == 0 && !std::ferror(frameLog_);
    // Closed even after an earlier failure, so the file is released either way; the result only
    // ever turns false here.
    if (std::fclose(frameLog_) != 0) written = false;
    frameLog_ = nullptr;
    frameLogWanted_ = false;
    return written;
}

// Users go before what they use: the painter before its pictures, the texture before its renderer,
// the renderer before the window. windowSurface_ is not freed here, because SDL owns it and
// releases it with the window.
SdlWindow::~SdlWindow() {
    if (frameLog_) std::fclose(frameLog_);
    painter_.reset();
    if (pictureSurface_) SDL_FreeSurface(pictureSurface_);
    if (picture_) SDL_DestroyTexture(picture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // Only video: the audio device may still be playing.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Measured in window coordinates, the units of mouse events, whereas Present fits to the
// renderer's output in pixels.
Letterbox SdlWindow::letterbox() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return Letterbox::Fit(drawingSize_, {float(width), float(height)});
}

Vector2 SdlWindow::ToScreen(float windowX, float windowY) const { return letterbox().WindowToScreen({windowX, windowY}); }

// Gives a new finger the lowest number not in use. With 0 and 1 held the next is 2; if 0 is lifted
// first, the next is 0 again.
int SdlWindow::FingerIdFor(int64_t sdlFinger) {
    if (auto found = fingers_.find(sdlFinger); found != fingers_.end()) return found->second;
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [sdl, used] : fingers_) taken = taken || used == id;
        // Leaves before the loop's increment, so id is still the free number.
        if (!taken) break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

void SdlWindow::HandleFinger(const SDL_Event& event) {
    if (!touchSeen_) {
        // From the first real touch on, the mouse is only a pointer, not finger 0.
        touchSeen_ = true;
        Input::SetMouseIsTouch(false);
    }
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // SDL reports touches as fractions of the window from 0 to 1, so they are scaled to window
    // coordinates first.
    const Vector2 position = ToScreen(event.tfinger.x * float(width), event.tfinger.y * float(height));
    const int64_t sdlFinger = int64_t(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // Only a press assigns a number; a move or lift of a finger not in the map is ignored.
        Input::FingerDown(FingerIdFor(sdlFinger), position);
    } else if (auto found = fingers_.find(sdlFinger); found != fingers_.end()) {
        if (event.type == SDL_FINGERMOTION) {
            Input::FingerMove(found->second, position);
        } else {
            Input::FingerUp(found->second, position);
            // Erased after the lift is reported, since found is still read there; this frees the
            // number for a later finger.
            fingers_.erase(found);
        }
    }
}

// Until a real touch is seen, the left button acts as finger 0: pressing, dragging and releasing
// it become finger calls. After that it is the Mouse0 key and motion only moves the pointer.
void SdlWindow::HandleMouse(const SDL_Event& event) {
    // Touches also arrive as made-up mouse events; they are handled as fingers already.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        const Vector2 position = ToScreen(float(event.motion.x), float(event.motion.y));
        if (leftButtonDown_ && !touchSeen_) Input::FingerMove(0, position);
        else Input::MouseMove(position);
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    const Vector2 position = ToScreen(float(event.button.x), float(event.button.y));
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) {
        // A repeated state, such as a second press without a release, is dropped so presses and
        // releases stay paired.
        if (down == leftButtonDown_) return;
        leftButtonDown_ = down;
        if (!touchSeen_) {
            if (down) Input::FingerDown(0, position);
            else Input::FingerUp(0, position);
        } else {
            // The pointer moves first, so the button change is taken at the place where it
            // happened.
            Input::MouseMove(position);
            if (down) Input::KeyDown(KeyCode::Mouse0);
            else Input::KeyUp(KeyCode::Mouse0);
        }
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        if (down) Input::KeyDown(KeyCode::Mouse1);
        else Input::KeyUp(KeyCode::Mouse1);
    }
}

bool SdlWindow::PumpEvents() {
    frameStart_ = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // Nothing resets this, so later calls keep returning true.
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                // Uncovered, shown again or resized: the picture must be sent again even if unchanged.
                if (event.window.event != SDL_WINDOWEVENT_CLOSE) mustShow_ = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key reports one KeyDown; the system's auto-repeat is left out.
                if (event.key.repeat) break;
                const KeyCode key = KeyFromSdl(event.key.keysym.sym);
                if (key == KeyCode::None) break;
                if (event.type == SDL_KEYDOWN) Input::KeyDown(key);
                else Input::KeyUp(key);
                break;
            }
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                HandleMouse(event);
                break;
            case SDL_MOUSEWHEEL: {
                if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
                // With flipped scrolling SDL delivers reversed values, so -1 is turned back into
                // 1.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                Input::MouseScroll({flip * event.wheel.preciseX, flip * event.wheel.preciseY});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                HandleFinger(event);
                break;
            default:
                break;
        }
    }
    // A resized window has a new surface: draw this frame where it will be shown.
    if (!renderer_) ChooseSurfaceTarget();
    return quit_;
}

void SdlWindow::Present() {
    if (!renderer_) {
        PresentSurface();
        EndFrame();
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // A clip left on the window would cut off part of the copied picture.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Clears the whole window to black, which becomes the bars around the picture.
    SDL_RenderClear(renderer_);
    int outputWidth = 1, outputHeight = 1;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const Letterbox box = Letterbox::Fit(drawingSize_, {float(outputWidth), float(outputHeight)});
    const SDL_FRect target{box.viewportOrigin.x, box.viewportOrigin.y, box.viewportSize.x, box.viewportSize.y};
    SDL_RenderCopyF(renderer_, picture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, picture_);
    EndFrame();
}

void SdlWindow::PresentSurface() {
    if (!windowSurface_) return;
    auto& painter = static_cast<SdlSurfacePainter&>(*painter_);
    painter.Finish();
    // An unchanged picture is not sent again unless a window event or a new surface asked for it;
    // Present still calls EndFrame, so pacing goes on.
    if (!mustShow_ && painter.pictureVersion() == shownPicture_) return;
    mustShow_ = false;
    shownPicture_ = painter.pictureVersion();
    // When the painter drew straight into the window's surface there is nothing to copy, only the
    // update at the end.
    if (painter.target() != windowSurface_) {
        // The picture scaled into the window between black bars.
        SDL_FillRect(windowSurface_, nullptr, SDL_MapRGB(windowSurface_->format, 0, 0, 0));
        const Letterbox box = Letterbox::Fit(drawingSize_, {float(windowSurface_->w), float(windowSurface_->h)});
        SDL_Rect target{int(box.viewportOrigin.x), int(box.viewportOrigin.y), int(box.viewportSize.x),
                        int(box.viewportSize.y)};
        // StretchInto is used only between equal formats that the painter can draw into; otherwise
        // SDL_BlitScaled converts while scaling.
        const bool sameFormat = pictureSurface_->format->format == windowSurface_->format->format;
        // StretchInto takes edges, not a size: a target at 0, 50 measuring 1600 by 900 is passed
        // as 0, 50, 1600, 950.
        if (sameFormat && SdlSurfacePainter::CanDrawInto(windowSurface_))
            painter.StretchInto(windowSurface_, {target.x, target.y, target.x + target.w, target.y + target.h});
        else SDL_BlitScaled(pictureSurface_, nullptr, windowSurface_, &target);
    }
    SDL_UpdateWindowSurface(window_);
}

void SdlWindow::EndFrame() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    // The time is taken before the pacing sleep, so the log leaves that wait out. A zero start
    // means PumpEvents has not run yet, and nothing is written.
    if (frameLog_ && frameStart_ != 0 &&
        std::fprintf(frameLog_, "%.3f\n", double(now - frameStart_) * 1000.0 / frequency) < 0)
        frameLogFailed_ = true;
    // With a renderer any waiting is left to its own vsync; with vsync off, frames are not held
    // back.
    if (renderer_ || !vsync_) return;
    // No display to wait for: hold the frame rate at 60 a second instead of spinning. Counted signed, as a
    // frame may end a little before the time it was paced to.
    const int64_t frame = int64_t(frequency / 60.0);
    // The first frame counts as exactly one frame long and so does not sleep. Later, 10 ms since
    // the mark leaves a sleep of about 6.7 ms.
    const int64_t since = lastPaced_ != 0 ? int64_t(now - lastPaced_) : frame;
    if (since < frame) std::this_thread::sleep_for(std::chrono::duration<double>(double(frame - since) / frequency));
    // Read again because a sleep can overrun. Under two frames the mark moves on by exactly one:
    // waking at 17.5 ms sets it to about 16.7, so the overrun shortens the next wait. On the first
    // frame, or from two frames on, it restarts at the current time.
    const uint64_t after = SDL_GetPerformanceCounter();
    // Late frames do not try to catch up.
    lastPaced_ = (lastPaced_ != 0 && int64_t(after - lastPaced_) < 2 * frame) ? lastPaced_ + uint64_t(frame) : after;
}

}  // namespace engine
