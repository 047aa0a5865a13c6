/*
 * Maps each font file on first use and shares the bytes with later callers under a lock; mappings
 * are not released, so streams and faces may keep pointing into them.
 */
#include "platform/sdl/SdlFontFiles.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>

namespace engine {

SdlFontFiles::Bytes SdlFontFiles::Mapped(const char* path) {
    static std::mutex guard;
    static std::map<std::string, Bytes> mapped;
    std::lock_guard<std::mutex> lock(guard);
    // A failed attempt leaves its empty entry behind, so that path is not tried again.
    auto [found, added] = mapped.try_emplace(path);
    if (added) {
        const int file = open(path, O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (file >= 0 && fstat(file, &info) == 0 && info.st_size > 0) {
            void* data = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (data != MAP_FAILED) found->second = {data, size_t(info.st_size)};
        }
        // The mapping stays valid after its descriptor is closed.
        if (file >= 0) close(file);
    }
    return found->second;
}

TTF_Font* SdlFontFiles::Open(const char* path, int pixelSize) {
    const Bytes bytes = Mapped(path);
    if (!bytes.data) return TTF_OpenFont(path, pixelSize);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data, int(bytes.size));
    // The 1 hands the stream to SDL_ttf to close.
    return stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
}

}  // namespace engine
