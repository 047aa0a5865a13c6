#include "platform/sdl/SdlPngWriter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/core/Log.h"

namespace engine {

bool SdlPngWriter::SaveRgb(const std::vector<unsigned char>& rgba, int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
        Log::Error("Saving " + path + " failed: no picture");
        return false;
    }
    std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
    for (size_t pixel = 0, count = size_t(width) * size_t(height); pixel < count; ++pixel)
        for (size_t channel = 0; channel < 3; ++channel) rgb[pixel * 3 + channel] = rgba[pixel * 4 + channel];
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        Log::Error("Saving " + path + " failed: " + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) Log::Error("Saving " + path + " failed: " + IMG_GetError());
    return saved;
}

}  // namespace engine
