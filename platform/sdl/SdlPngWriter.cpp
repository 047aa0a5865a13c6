#include "platform/sdl/SdlPngWriter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/prefs/DataFile.h"

namespace engine {
namespace {
// An SDL stream that collects what is written into memory.
struct MemorySink {
    std::vector<uint8_t> bytes;
    size_t position = 0;
};

MemorySink& SinkOf(SDL_RWops* stream) { return *static_cast<MemorySink*>(stream->hidden.unknown.data1); }

size_t SinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    MemorySink& sink = SinkOf(stream);
    const size_t length = size * count;
    if (sink.position + length > sink.bytes.size()) sink.bytes.resize(sink.position + length);
    std::memcpy(sink.bytes.data() + sink.position, data, length);
    sink.position += length;
    return count;
}

Sint64 SinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemorySink& sink = SinkOf(stream);
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(sink.position) : Sint64(sink.bytes.size());
    const Sint64 to = from + offset;
    if (to < 0) return SDL_SetError("seek before the start");
    sink.position = size_t(to);
    return to;
}

Sint64 SinkSize(SDL_RWops* stream) { return Sint64(SinkOf(stream).bytes.size()); }
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int SinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

bool Encode(SDL_Surface* surface, std::vector<uint8_t>& png) {
    MemorySink sink;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return false;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = SinkSize;
    stream->seek = SinkSeek;
    stream->read = SinkRead;
    stream->write = SinkWrite;
    stream->close = SinkClose;
    stream->hidden.unknown.data1 = &sink;
    const bool encoded = IMG_SavePNG_RW(surface, stream, /*freedst=*/1) == 0;
    png = std::move(sink.bytes);
    return encoded && !png.empty();
}
}  // namespace

bool SdlPngWriter::Save(SDL_Surface* surface, const std::string& path) {
    std::vector<uint8_t> png;
    if (!surface || !Encode(surface, png)) {
        Log::Error("Saving " + path + " failed: " + IMG_GetError());
        return false;
    }
    if (std::string problem = DataFile::WriteWhole(path, png); !problem.empty()) {
        Log::Error("Saving " + path + " failed: " + problem);
        return false;
    }
    return true;
}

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
    const bool saved = Save(surface, path);
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
