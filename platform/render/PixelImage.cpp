/*
 * Measures each row of a picture for its first and last visible pixel, so that blank margins can
 * be skipped when it is copied.
 */
#include "platform/render/PixelImage.h"

namespace engine {

void PixelImage::FindDrawnColumns() {
    drawnColumns.assign(size_t(std::max(height, 0)), {});
    for (int y = 0; y < height; ++y) {
        const size_t start = size_t(y) * size_t(width);
        // Premultiplied colour is all zero exactly where nothing shows.
        auto blank = [&](int x) {
            return coverageOnly() ? coverage[start + size_t(x)] == 0 : colour[start + size_t(x)] == 0;
        };
        int first = 0, end = width;
        while (first < end && blank(first)) ++first;
        while (end > first && blank(end - 1)) --end;
        // A wholly blank row ends up as {width, width}, an empty span.
        drawnColumns[size_t(y)] = {first, end};
    }
}

}  // namespace engine
