#pragma once
// Font files mapped into memory once per run and kept there: every painter and every size reads
// glyphs from memory instead of seeking and reading the file in small pieces.
#include <cstddef>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontFiles {
public:
    struct Bytes {
        const void* data = nullptr;
        size_t size = 0;
    };
    // The whole file; empty when it cannot be opened or mapped.
    static Bytes Mapped(const char* path);
    // The font at a size, read from the mapped file (or from the file itself when it cannot be mapped);
    // null when SDL_ttf cannot open it.
    static TTF_Font* Open(const char* path, int pixelSize);
};

}  // namespace engine
