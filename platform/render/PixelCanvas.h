#pragma once
// Software drawing into 32-bit pixels someone else holds (an SDL surface): filled outlines, colour
// gradients for strips and pictures copied scaled, turned, mirrored and tinted. Every call draws only
// inside the `area` it is given (the clip, or one band of rows of it), so bands may go to separate threads.
#include <cstdint>

#include "platform/core/Types.h"
#include "platform/render/PixelImage.h"
#include "platform/render/ScanEdges.h"

namespace engine {

class PixelCanvas {
public:
    // Where a picture lands: the screen point of its top-left corner and the screen steps of one of
    // its pixels to the right (u) and down (v).
    struct Placement {
        Vector2 origin{0, 0};
        Vector2 axisU{1, 0};
        Vector2 axisV{0, 1};
    };

    PixelCanvas() = default;
    PixelCanvas(uint32_t* pixels, int width, int height, int pitchPixels, PixelLayout layout);

    int width() const { return width_; }
    int height() const { return height_; }
    const PixelLayout& layout() const { return layout_; }
    PixelRect whole() const { return {0, 0, width_, height_}; }
    uint32_t* row(int y) const { return pixels_ + ptrdiff_t(y) * pitch_; }

    // Colour over a rectangle of whole pixels; colours that are not opaque are blended.
    void FillRect(PixelRect rect, Color color, PixelRect area) const;
    // Every pixel whose centre lies inside the outlines.
    void Fill(const ScanEdges& shape, Color color, PixelRect area) const;
    // A triangle whose colour blends smoothly between its corners.
    void FillGradientTriangle(const Vector2 corners[3], const Color colors[3], PixelRect area) const;
    // A picture placed anywhere; `smooth` blends neighbouring pixels (for scaled, unturned pictures).
    void DrawImage(const PixelImage& image, const Placement& placement, Color tint, bool smooth, PixelRect area) const;

    // The whole of another canvas of the same layout stretched over `target`, each pixel blended from
    // its four nearest (for showing the picture in a window of another size); nothing is blended over.
    void StretchFrom(const PixelCanvas& source, PixelRect target, PixelRect area) const;

    // For a picture drawn turned the same way as before: the copy of it already turned, and where it
    // goes, so that DrawImage of the copy unturned at `copyAt` draws the same pixels. Null the first
    // time a turn is seen.
    static const PixelImage* TurnedCopyFor(const PixelImage& image, const Placement& placement, PixelLayout layout,
                                           Placement& copyAt);
    // One picture pixel on one screen pixel, neither turned nor mirrored.
    static bool Unturned(const Placement& placement);

private:
    uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    PixelLayout layout_;
};

}  // namespace engine
