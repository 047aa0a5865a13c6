/*
 * Draws a single-code-point emoji straight from a colour bitmap font into an SDL surface. The
 * constructor opens the mapped font and picks one bitmap size; if any step fails, face_ stays null
 * and Render returns null from then on. Render decodes the string, loads the glyph and copies its
 * rows into a surface as tall as a text line, which the caller must free.
 */
#include "platform/sdl/SdlEmojiFace.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>

#include "platform/sdl/SdlFontFiles.h"

namespace engine {
namespace {

constexpr uint32_t kEmojiPresentation = 0xFE0F;

// The one code point of `utf8` apart from an emoji variation selector; 0 for anything else.
uint32_t SingleCodePoint(const std::string& utf8) {
    uint32_t found = 0;
    int count = 0;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = uint8_t(utf8[at]);
        // The lead byte's high bits give the sequence length; a stray continuation byte gives 0
        // and rejects the string.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || at + size_t(length) > utf8.size()) return 0;
        // Keeps the payload bits of the lead byte. For E2 9D A4 the length is 3 and the mask 0x0F,
        // leaving 2; the next bytes make it 0x9D, then 0x2764.
        uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = uint8_t(utf8[at + size_t(i)]);
            if ((next >> 6) != 2) return 0;
            point = (point << 6) | (next & 0x3F);
        }
        at += size_t(length);
        // Not counted, so 2764 FE0F still yields 2764, while a string of selectors alone yields 0.
        if (point == kEmojiPresentation) continue;
        found = point;
        if (++count > 1) return 0;
    }
    return count == 1 ? found : 0;
}

// FreeType measures in 1/64 pixel; this rounds up, so 64 gives 1 and 65 gives 2.
long WholePixels(long sixtyFourths) { return (sixtyFourths + 63) >> 6; }

}  // namespace

SdlEmojiFace::SdlEmojiFace(const char* path, int pixelSize) {
    // FreeType reads from this memory without copying it, so the mapping has to outlive the face.
    const SdlFontFiles::Bytes bytes = SdlFontFiles::Mapped(path);
    if (!bytes.data || FT_Init_FreeType(&library_) != 0) return;
    if (FT_New_Memory_Face(library_, static_cast<const FT_Byte*>(bytes.data), FT_Long(bytes.size), 0, &face_) != 0) {
        face_ = nullptr;
        return;
    }
    if (face_->num_fixed_sizes <= 0 || !FT_HAS_COLOR(face_)) {
        FT_Done_Face(face_);
        face_ = nullptr;
        return;
    }
    // On a tie the earlier strike wins, as the comparison is strict.
    int nearest = 0;
    for (int i = 1; i < face_->num_fixed_sizes; ++i)
        if (std::abs(face_->available_sizes[i].height - pixelSize) < std::abs(face_->available_sizes[nearest].height - pixelSize))
            nearest = i;
    if (FT_Select_Size(face_, nearest) != 0) {
        FT_Done_Face(face_);
        face_ = nullptr;
    }
}

SdlEmojiFace::~SdlEmojiFace() {
    // The face goes first, because closing the library frees the faces it still holds.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

SDL_Surface* SdlEmojiFace::Render(const std::string& utf8) {
    if (!face_) return nullptr;
    const uint32_t point = SingleCodePoint(utf8);
    const FT_UInt glyphIndex = point ? FT_Get_Char_Index(face_, point) : 0;
    if (glyphIndex == 0 || FT_Load_Glyph(face_, glyphIndex, FT_LOAD_COLOR) != 0) return nullptr;
    const FT_GlyphSlot glyph = face_->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    // A positive pitch means the rows run top to bottom, as the copy below expects.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0 || bitmap.pitch <= 0) return nullptr;
    // Placed as on a line: the line's height from ascender to descender, the glyph on the baseline.
    const long ascent = WholePixels(face_->size->metrics.ascender);
    const long height = ascent - WholePixels(face_->size->metrics.descender);
    // bitmap_top counts up from the baseline: ascent 100 and bitmap_top 90 put the first row at
    // 10.
    const long left = std::max<long>(0, glyph->bitmap_left), top = ascent - glyph->bitmap_top;
    const long width = std::max<long>(WholePixels(glyph->advance.x), left + long(bitmap.width));
    // Keeps the row copy inside the surface; a glyph taller than the line is refused.
    if (top < 0 || top + long(bitmap.rows) > height) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(width), int(height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // BGRA bytes are ARGB pixels on this byte order, so each row is copied as it is.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "BGRA rows are copied as ARGB pixels");
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // The two pitches may differ, so rows are copied one by one; SDL zeroes a new surface,
        // leaving the surroundings transparent.
        auto* into = static_cast<uint8_t*>(surface->pixels) + (top + long(row)) * surface->pitch + left * 4;
        std::memcpy(into, bitmap.buffer + ptrdiff_t(row) * bitmap.pitch, size_t(bitmap.width) * 4);
    }
    return surface;
}

}  // namespace engine
