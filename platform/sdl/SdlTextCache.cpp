#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTextFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// A texture not drawn for this many frames is freed (changing scores would otherwise pile up).
constexpr uint64_t kUnusedFramesBeforeFree = 300;

// Missing fonts are reported once per program run, not once per painter or per frame.
void ReportMissing(const char* path, bool& reported) {
    if (reported) return;
    reported = true;
    Log::Error(std::string("Font not available, text is not drawn: ") + path + " (" + TTF_GetError() + ")");
}
bool textFontReported = false;

// "kind size:text", built by appending (g++ 12 warns wrongly about chains of string +).
std::string CacheKey(const char* kind, const std::string& size, const std::string& text) {
    std::string key(kind);
    key.append(size).append(":").append(text);
    return key;
}
bool emojiFontReported = false;

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    for (auto& [text, bitmap] : emojiBitmaps_)
        if (bitmap) SDL_FreeSurface(bitmap);
    for (auto& [size, font] : textFonts_)
        if (font) TTF_CloseFont(font);
    if (emojiFont_) TTF_CloseFont(emojiFont_);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* SdlTextCache::TextFont(int pixelSize) {
    if (!ttfReady_) return nullptr;
    auto found = textFonts_.find(pixelSize);
    if (found != textFonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(kTextFontPath, pixelSize);
    if (!font) ReportMissing(kTextFontPath, textFontReported);
    textFonts_[pixelSize] = font;
    return font;
}

TTF_Font* SdlTextCache::EmojiFont() {
    if (!ttfReady_) return nullptr;
    if (!emojiFontTried_) {
        emojiFontTried_ = true;
        // The colour emoji font holds bitmaps of one size only; other sizes fail to open.
        emojiFont_ = TTF_OpenFont(kEmojiFontPath, kEmojiBitmapSize);
        if (!emojiFont_) ReportMissing(kEmojiFontPath, emojiFontReported);
    }
    return emojiFont_;
}

SdlTextCache::Glyphs SdlTextCache::Find(const std::string& key) {
    auto found = textures_.find(key);
    if (found == textures_.end()) return {};
    found->second.lastUsed = frame_;
    return {found->second.texture, found->second.size, found->second.renderedSize};
}

SdlTextCache::Glyphs SdlTextCache::Store(const std::string& key, SDL_Surface* surface, int renderedSize,
                                         bool smoothScaling) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smoothScaling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const Vector2 size{float(surface->w), float(surface->h)};
    textures_.emplace(key, Entry{texture, size, renderedSize, frame_});
    return {texture, size, renderedSize};
}

SdlTextCache::Glyphs SdlTextCache::TextLine(const std::string& utf8, int pixelSize) {
    const int rendered = std::clamp(pixelSize, 1, kLargestRenderedSize);
    const std::string key = CacheKey("t", std::to_string(rendered), utf8);
    if (Glyphs cached = Find(key); cached.texture) return cached;
    TTF_Font* font = TextFont(rendered);
    if (!font || utf8.empty()) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    const Glyphs glyphs = Store(key, surface, rendered, rendered != pixelSize);
    SDL_FreeSurface(surface);
    return glyphs;
}

SdlTextCache::Glyphs SdlTextCache::Emoji(const std::string& utf8, Vector2 box) {
    SDL_Surface* full = EmojiBitmap(utf8);
    if (!full || box.x <= 0.f || box.y <= 0.f) return {};
    // Glyphs are kept shrunk to the size they are drawn at: scaling the big bitmap on every draw
    // is the slowest thing the software renderer does.
    const float fit = std::min(box.x / float(full->w), box.y / float(full->h));
    const int width = std::max(1, int(std::lround(float(full->w) * fit)));
    const int height = std::max(1, int(std::lround(float(full->h) * fit)));
    if (fit >= 1.f) {
        const std::string key = CacheKey("e", "", utf8);
        if (Glyphs cached = Find(key); cached.texture) return cached;
        return Store(key, full, kEmojiBitmapSize, true);
    }
    const std::string key = CacheKey("e", std::to_string(width) + "x" + std::to_string(height), utf8);
    if (Glyphs cached = Find(key); cached.texture) return cached;
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, full->format->format);
    if (!small) return {};
    Glyphs glyphs;
    if (SDL_SoftStretchLinear(full, nullptr, small, nullptr) == 0) glyphs = Store(key, small, kEmojiBitmapSize, true);
    SDL_FreeSurface(small);
    return glyphs;
}

SDL_Surface* SdlTextCache::EmojiBitmap(const std::string& utf8) {
    if (auto found = emojiBitmaps_.find(utf8); found != emojiBitmaps_.end()) return found->second;
    TTF_Font* font = EmojiFont();
    if (!font || utf8.empty()) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    // Kept even when null, so a cluster the font lacks is not rendered again every frame.
    emojiBitmaps_[utf8] = surface;
    return surface;
}

Vector2 SdlTextCache::MeasureLine(const std::string& utf8, int pixelSize) {
    const int rendered = std::clamp(pixelSize, 1, kLargestRenderedSize);
    TTF_Font* font = TextFont(rendered);
    if (!font) return {0, 0};
    int width = 0, height = 0;
    if (!utf8.empty()) TTF_SizeUTF8(font, utf8.c_str(), &width, &height);
    const float scale = float(pixelSize) / float(rendered);
    return {float(width) * scale, float(TTF_FontLineSkip(font)) * scale};
}

float SdlTextCache::LineSkip(int pixelSize) { return MeasureLine("", pixelSize).y; }

void SdlTextCache::NextFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFramesBeforeFree) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
