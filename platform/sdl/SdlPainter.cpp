#include "platform/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/sdl/SdlSurfacePainter.h"

namespace engine {

std::unique_ptr<SdlPainter> SdlPainter::CreateOffscreen(int width, int height) {
    return SdlSurfacePainter::CreateOffscreen(width, height);
}

bool SdlPainter::SavePng(const std::string& path) const {
    std::vector<unsigned char> pixels = ReadPixels();
    if (pixels.empty()) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width(), height(), 32, width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Saving ") + path + " failed: " + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) Log::Error("Saving " + path + " failed: " + IMG_GetError());
    return saved;
}

}  // namespace engine
