#pragma once
// The colour emoji font read with FreeType itself, for an emoji of one code point (with or without
// its emoji variation selector): its bitmap is decoded once, where SDL_ttf decodes it for shaping,
// for measuring and for drawing. Other clusters are left to SDL_ttf.
#include <string>

struct SDL_Surface;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace engine {

class SdlEmojiFace {
public:
    // The font in a file, at the bitmap strike nearest `pixelSize`.
    SdlEmojiFace(const char* path, int pixelSize);
    ~SdlEmojiFace();
    SdlEmojiFace(const SdlEmojiFace&) = delete;
    SdlEmojiFace& operator=(const SdlEmojiFace&) = delete;

    // The cluster drawn as SDL_ttf draws a line of it (ARGB, the line's height, the glyph on the
    // baseline), or null when this face cannot draw it alone (several code points, a missing glyph,
    // no colour bitmap, no font).
    SDL_Surface* Render(const std::string& utf8);

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace engine
