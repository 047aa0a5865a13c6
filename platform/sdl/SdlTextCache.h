#pragma once
// Fonts and rendered text: white lines of DejaVu Sans and colour emoji glyphs, kept keyed by text and
// size (colour is applied when drawing) and freed when unused; as textures of one SDL renderer, or as
// pictures ready for software drawing in one pixel layout.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Types.h"
#include "platform/render/PixelImage.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlEmojiFace;

class SdlTextCache {
public:
    struct Glyphs {
        SDL_Texture* texture = nullptr;     // with a renderer
        const PixelImage* image = nullptr;  // without one; valid until the next NextFrame
        Vector2 size{0, 0};                 // pixels, at `renderedSize`
        int renderedSize = 0;               // the font size it was rendered at
        bool drawable() const { return texture || image; }
    };

    explicit SdlTextCache(SDL_Renderer* renderer);
    // Pictures for software drawing, their pixels in this layout.
    explicit SdlTextCache(PixelLayout layout);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // One line of white text at a font size (em height in pixels); very large sizes come back smaller.
    Glyphs TextLine(const std::string& utf8, int pixelSize);
    // One emoji cluster fitted inside a box of pixels (keeping its shape), or at full size when smaller.
    Glyphs Emoji(const std::string& utf8, Vector2 box);
    // Width of a line and the distance between lines, in pixels at this font size.
    Vector2 MeasureLine(const std::string& utf8, int pixelSize);
    float LineSkip(int pixelSize);
    // Called once per frame; frees textures that went unused for a while.
    void NextFrame();

    static constexpr int kLargestRenderedSize = 256;
    static constexpr int kEmojiBitmapSize = 109;

private:
    struct Entry {
        SDL_Texture* texture;
        std::unique_ptr<PixelImage> image;
        Vector2 size;
        int renderedSize;
        uint64_t lastUsed;
    };
    TTF_Font* TextFont(int pixelSize);
    TTF_Font* EmojiFont();
    Glyphs Find(const std::string& key);
    // Text keeps only coverage (it is drawn in its colour); emoji keep their colours.
    Glyphs Store(const std::string& key, SDL_Surface* surface, int renderedSize, bool smoothScaling, bool coverageOnly);
    // The emoji font's full-size bitmap of a cluster; null when the font or the glyph is missing.
    SDL_Surface* EmojiBitmap(const std::string& utf8);

    SDL_Renderer* renderer_ = nullptr;
    PixelLayout layout_;
    bool ttfReady_ = false;
    std::unordered_map<int, TTF_Font*> textFonts_;
    TTF_Font* emojiFont_ = nullptr;
    bool emojiFontTried_ = false;
    std::unique_ptr<SdlEmojiFace> emojiFace_;
    std::unordered_map<std::string, Entry> textures_;
    std::unordered_map<std::string, SDL_Surface*> emojiBitmaps_;
    uint64_t frame_ = 0;
};

}  // namespace engine
