/*
 * Renders lines of text and emoji once and hands out the kept result until it has gone unused for
 * a while. A request builds a key, looks it up, and on a miss renders an SDL surface that Store
 * turns into a texture when there is a renderer, or into an image in the painter's pixel layout
 * when there is none. The returned Glyphs only borrow from the cache. NextFrame has to be called
 * once per frame, at a moment when no pending drawing refers to them, since it is what frees old
 * entries. Whatever cannot be rendered comes back as empty Glyphs.
 */
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/SdlEmojiFace.h"
#include "platform/sdl/SdlFontFiles.h"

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
    // Gives keys such as "t24:Hi" or "e50x40:" followed by the emoji. The size part holds no
    // colon, so the first colon always ends it and colons in the text cause no mix-up.
    std::string key(kind);
    key.append(size).append(":").append(text);
    return key;
}
bool emojiFontReported = false;

// A rendered surface as a picture for software drawing: premultiplied colour, or coverage only.
std::unique_ptr<PixelImage> ToImage(SDL_Surface* surface, PixelLayout layout, bool coverageOnly) {
    // Rendered text already comes as ARGB; anything else is converted first.
    const bool asIs = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* argb = asIs ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    auto image = std::make_unique<PixelImage>();
    image->width = argb->w;
    image->height = argb->h;
    const size_t count = size_t(argb->w) * size_t(argb->h);
    // Text is rendered in white, so its alpha alone says everything and one byte per pixel is
    // enough. Only one of the two arrays is filled.
    if (coverageOnly) image->coverage.resize(count);
    else image->colour.resize(count);
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and can exceed four times the width, so each row start is worked
        // out on a byte pointer.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            const size_t at = size_t(y) * size_t(argb->w) + size_t(x);
            if (coverageOnly) {
                image->coverage[at] = uint8_t(a);
            } else {
                // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100. Alpha 255
                // leaves the channel unchanged and alpha 0 makes it 0.
                auto premultiplied = [&](uint32_t c) { return (c * a + 127) / 255; };
                image->colour[at] =
                    layout.Pack(premultiplied((p >> 16) & 0xFF), premultiplied((p >> 8) & 0xFF), premultiplied(p & 0xFF), a);
            }
        }
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    // Only a converted copy is freed; the surface passed in remains the caller's.
    if (!asIs) SDL_FreeSurface(argb);
    image->FindDrawnColumns();
    return image;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL_ttf counts its starts, so several caches can live side by side as long as each
    // successful start is matched by one TTF_Quit. After a failure the font getters return null.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

// Without a renderer Store makes images instead of textures, with their colours packed for this
// layout.
SdlTextCache::SdlTextCache(PixelLayout layout) : layout_(layout) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

// Textures belong to the renderer, so the cache has to go before the renderer does. Fonts are
// closed before TTF_Quit, and the null checks are needed because failed fonts and bitmaps are
// remembered as null.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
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
    TTF_Font* font = SdlFontFiles::Open(kTextFontPath, pixelSize);
    if (!font) ReportMissing(kTextFontPath, textFontReported);
    // A failed open is stored as null too, so a missing file is tried once per size and not for
    // every line of text.
    textFonts_[pixelSize] = font;
    return font;
}

TTF_Font* SdlTextCache::EmojiFont() {
    if (!ttfReady_) return nullptr;
    // A null font alone could not tell "not tried yet" from "failed", hence the separate flag.
    if (!emojiFontTried_) {
        emojiFontTried_ = true;
        // The colour emoji font holds bitmaps of one size only; other sizes fail to open.
        emojiFont_ = SdlFontFiles::Open(kEmojiFontPath, kEmojiBitmapSize);
        if (!emojiFont_) ReportMissing(kEmojiFontPath, emojiFontReported);
    }
    return emojiFont_;
}

SdlTextCache::Glyphs SdlTextCache::Find(const std::string& key) {
    auto found = textures_.find(key);
    if (found == textures_.end()) return {};
    // Marking the entry as used in this frame is what keeps NextFrame from freeing it.
    found->second.lastUsed = frame_;
    return {found->second.texture, found->second.image.get(), found->second.size, found->second.renderedSize};
}

// Call only after Find has missed: emplace does not replace an existing entry, and the new picture
// would then not be kept. The surface is only read and stays with the caller.
SdlTextCache::Glyphs SdlTextCache::Store(const std::string& key, SDL_Surface* surface, int renderedSize,
                                         bool smoothScaling, bool coverageOnly) {
    const Vector2 size{float(surface->w), float(surface->h)};
    if (!renderer_) {
        std::unique_ptr<PixelImage> image = ToImage(surface, layout_, coverageOnly);
        if (!image) return {};
        // Taken before the move, which leaves the local pointer empty.
        const PixelImage* kept = image.get();
        textures_.emplace(key, Entry{nullptr, std::move(image), size, renderedSize, frame_});
        return {nullptr, kept, size, renderedSize};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pictures shown at their own size need no smoothing, and nearest sampling keeps them crisp.
    SDL_SetTextureScaleMode(texture, smoothScaling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    textures_.emplace(key, Entry{texture, nullptr, size, renderedSize, frame_});
    return {texture, nullptr, size, renderedSize};
}

SdlTextCache::Glyphs SdlTextCache::TextLine(const std::string& utf8, int pixelSize) {
    // Sizes above the limit share one picture rendered at the limit and are scaled when drawn; the
    // two sizes then differ and smooth scaling is chosen. A size of 0 or less is rendered at 1.
    const int rendered = std::clamp(pixelSize, 1, kLargestRenderedSize);
    const std::string key = CacheKey("t", std::to_string(rendered), utf8);
    if (Glyphs cached = Find(key); cached.drawable()) return cached;
    TTF_Font* font = TextFont(rendered);
    if (!font || utf8.empty()) return {};
    // White lets the drawing colour be applied later, so one picture serves every colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    const Glyphs glyphs = Store(key, surface, rendered, rendered != pixelSize, true);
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
    // Boxes as large as the bitmap or larger share one full-size entry, and enlarging is left to
    // the drawing. The bitmap is not freed here because emojiBitmaps_ owns it.
    if (fit >= 1.f) {
        const std::string key = CacheKey("e", "", utf8);
        if (Glyphs cached = Find(key); cached.drawable()) return cached;
        return Store(key, full, kEmojiBitmapSize, true, false);
    }
    const std::string key = CacheKey("e", std::to_string(width) + "x" + std::to_string(height), utf8);
    if (Glyphs cached = Find(key); cached.drawable()) return cached;
    // The stretch needs both surfaces in the same 32-bit format, so the small one copies the
    // format of the full one.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, full->format->format);
    if (!small) return {};
    Glyphs glyphs;
    if (SDL_SoftStretchLinear(full, nullptr, small, nullptr) == 0) glyphs = Store(key, small, kEmojiBitmapSize, true, false);
    SDL_FreeSurface(small);
    return glyphs;
}

// The emoji face is tried first and the SDL_ttf font is the fallback. The returned surface stays
// owned by the cache until its destructor, so callers must not free it.
SDL_Surface* SdlTextCache::EmojiBitmap(const std::string& utf8) {
    if (auto found = emojiBitmaps_.find(utf8); found != emojiBitmaps_.end()) return found->second;
    if (utf8.empty()) return nullptr;
    if (!emojiFace_) emojiFace_ = std::make_unique<SdlEmojiFace>(kEmojiFontPath, kEmojiBitmapSize);
    SDL_Surface* surface = emojiFace_->Render(utf8);
    if (!surface) {
        TTF_Font* font = EmojiFont();
        if (!font) return nullptr;
        surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    }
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
    // Brings the measurement back to the size asked for: if that is twice the rendered size, width
    // and height double. The height is the font's line spacing, so it does not depend on the text,
    // and an empty line still has one.
    const float scale = float(pixelSize) / float(rendered);
    return {float(width) * scale, float(TTF_FontLineSkip(font)) * scale};
}

float SdlTextCache::LineSkip(int pixelSize) { return MeasureLine("", pixelSize).y; }

void SdlTextCache::NextFrame() {
    ++frame_;
    // Looking through the entries on every 60th frame keeps the cost low. As an entry must be idle
    // for more than 300 frames, it goes 301 to 360 frames after its last use. Fonts and full emoji
    // bitmaps are not aged.
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFramesBeforeFree) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // Erasing makes the iterator invalid, so the loop goes on from the one erase returns.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
