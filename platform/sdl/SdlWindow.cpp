#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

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

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display for the window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    self->drawingSize_ = {float(std::max(options.drawingWidth, 1)), float(std::max(options.drawingHeight, 1))};
    self->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (!self->window_) {
        Log::Error(std::string("The window could not open: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    self->renderer_ = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!self->renderer_) self->renderer_ = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!self->renderer_) {
        Log::Error(std::string("The window has no renderer: ") + SDL_GetError());
        return nullptr;
    }
    // The games draw into a picture of the fixed size; Present scales it into the window.
    const int width = int(self->drawingSize_.x), height = int(self->drawingSize_.y);
    self->picture_ = SDL_CreateTexture(self->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!self->picture_) {
        Log::Error(std::string("The window's picture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(self->picture_, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(self->renderer_, self->picture_);
    self->painter_ = std::make_unique<SdlPainter>(self->renderer_, width, height);
    Screen::SetSize(width, height);
    return self;
}

SdlWindow::~SdlWindow() {
    painter_.reset();
    if (picture_) SDL_DestroyTexture(picture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // Only video: the audio device may still be playing.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox SdlWindow::letterbox() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return Letterbox::Fit(drawingSize_, {float(width), float(height)});
}

Vector2 SdlWindow::ToScreen(float windowX, float windowY) const { return letterbox().WindowToScreen({windowX, windowY}); }

int SdlWindow::FingerIdFor(int64_t sdlFinger) {
    if (auto found = fingers_.find(sdlFinger); found != fingers_.end()) return found->second;
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [sdl, used] : fingers_) taken = taken || used == id;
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
    const Vector2 position = ToScreen(event.tfinger.x * float(width), event.tfinger.y * float(height));
    const int64_t sdlFinger = int64_t(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        Input::FingerDown(FingerIdFor(sdlFinger), position);
    } else if (auto found = fingers_.find(sdlFinger); found != fingers_.end()) {
        if (event.type == SDL_FINGERMOTION) {
            Input::FingerMove(found->second, position);
        } else {
            Input::FingerUp(found->second, position);
            fingers_.erase(found);
        }
    }
}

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
        if (down == leftButtonDown_) return;
        leftButtonDown_ = down;
        if (!touchSeen_) {
            if (down) Input::FingerDown(0, position);
            else Input::FingerUp(0, position);
        } else {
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
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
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
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                HandleFinger(event);
                break;
            default:
                break;
        }
    }
    return quit_;
}

void SdlWindow::Present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    int outputWidth = 1, outputHeight = 1;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const Letterbox box = Letterbox::Fit(drawingSize_, {float(outputWidth), float(outputHeight)});
    const SDL_FRect target{box.viewportOrigin.x, box.viewportOrigin.y, box.viewportSize.x, box.viewportSize.y};
    SDL_RenderCopyF(renderer_, picture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, picture_);
}

}  // namespace engine
