#pragma once
// Pixels in memory for software drawing: where each 8-bit channel sits in a 32-bit pixel, a rectangle
// of pixels, and a picture (glyphs, emoji) kept ready to copy into a canvas of one layout.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Types.h"

namespace engine {

struct PixelLayout {
    // Bit offsets of the channels inside a 32-bit pixel.
    uint8_t rShift = 0, gShift = 8, bShift = 16, aShift = 24;

    uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) const {
        return (r << rShift) | (g << gShift) | (b << bShift) | (a << aShift);
    }
    // The colour as this layout stores it, its colour channels already multiplied by its alpha.
    uint32_t PackPremultiplied(Color color) const {
        const uint32_t a = color.aByte();
        return Pack((color.rByte() * a + 127) / 255, (color.gByte() * a + 127) / 255, (color.bByte() * a + 127) / 255, a);
    }
    uint32_t Channel(uint32_t pixel, uint8_t shift) const { return (pixel >> shift) & 0xFFu; }
    bool operator==(const PixelLayout&) const = default;
};

// A half-open rectangle of whole pixels: columns [left, right), rows [top, bottom).
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    PixelRect Intersect(const PixelRect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    bool operator==(const PixelRect&) const = default;
};

struct PixelImage;

// A picture already turned the way it is drawn, made once the same turn is asked for again (pictures
// on objects that stand still), so that drawing it is a plain copy. Key: the screen steps of one picture
// pixel and where the picture's corner falls inside a screen pixel.
struct TurnedCopy {
    Vector2 axisU, axisV, cornerInPixel;
    std::unique_ptr<PixelImage> image;  // null until asked for twice
    // Where the copy's top-left pixel goes relative to the screen pixel holding the picture's corner.
    int left = 0, top = 0;
};

// A picture ready to copy: colour pixels premultiplied by their alpha in one canvas's layout, or, for
// text, only how much each pixel is covered (drawn in the colour asked for).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> colour;
    std::vector<uint8_t> coverage;
    // Turned copies, made and read only by the thread that asks for drawing.
    mutable std::vector<TurnedCopy> turned;
    // Per row, the columns [first, end) outside which every pixel is blank, so copies skip the empty
    // margins of glyphs and turned copies; empty when not worked out (every column is looked at).
    struct Columns {
        int first = 0, end = 0;
    };
    std::vector<Columns> drawnColumns;

    bool coverageOnly() const { return colour.empty(); }
    bool empty() const { return width <= 0 || height <= 0; }
    // Works out `drawnColumns` from the pixels as they are now; call it once they are final.
    void FindDrawnColumns();
};

}  // namespace engine
