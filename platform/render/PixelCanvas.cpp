/*
 * Paints rectangles, outlines, gradient triangles and pictures into a buffer of packed 32-bit
 * premultiplied pixels. Outlines pass through ScanConvert, which finds the runs of pixels whose
 * centres lie inside and hands them to a callback that fills, shades or samples them. Pictures go
 * through DrawImage, which picks a look from the picture and tint, and DrawImageAs, which then
 * either copies rows or maps screen pixels back into the picture. TurnedCopyFor is a separate step
 * for the caller: it may supply an already turned picture and a placement to draw instead.
 */
#include "platform/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Picks bytes 0 and 2 of a pixel; after a shift right by 8 it picks bytes 1 and 3. Two channels
// then fit in one multiplication with 16 bits each.
constexpr uint32_t kRedBlue = 0x00FF00FFu;

// Each of the two 8-bit channels held in the low bytes of 16-bit lanes, times f / 255, rounded.
inline uint32_t ScaleLanes(uint32_t lanes, uint32_t f) {
    // The largest product, 255 * 255 = 65025, fits in 16 bits, so the lower lane does not spill
    // into the upper one.
    uint32_t x = lanes * f;
    // Divides by 255 without a division: 200 times 128 is 25600, plus 128 and 100 makes 25828, and
    // the shift gives 100.
    return ((x + 0x00800080u + ((x >> 8) & kRedBlue)) >> 8) & kRedBlue;
}

// All four channels of a pixel times f / 255 (f 0..255); the channel order does not matter.
inline uint32_t Scale(uint32_t pixel, uint32_t f) {
    return ScaleLanes(pixel & kRedBlue, f) | (ScaleLanes((pixel >> 8) & kRedBlue, f) << 8);
}

// A premultiplied colour over a pixel: src + dst * (255 - alpha) / 255.
inline uint32_t Over(uint32_t dst, uint32_t src, uint32_t inverseAlpha) { return src + Scale(dst, inverseAlpha); }

// The smallest whole number not below v, for v well inside the range of int.
inline int CeilToInt(float v) {
    // The cast cuts towards zero, so 2.3 becomes 2 and needs the extra one, while -2.3 becomes -2
    // and is already right.
    const int i = int(v);
    return i + (float(i) < v ? 1 : 0);
}

// Calls span(row, fromColumn, toColumn) for the runs of pixel centres inside the outlines.
template <class Span>
void ScanConvert(const ScanEdges& shape, PixelRect area, Span&& span) {
    const PixelRect box = shape.bounds().Intersect(area);
    if (box.empty()) return;
    const std::vector<ScanEdges::Edge>& edges = shape.edges();
    if (shape.twoSided()) {
        // Each row meets one edge of each side: walk down both sides together. Crossings are worked out
        // afresh on every row, not stepped, so a band starting anywhere meets exactly the same pixels.
        const ScanEdges::Edge *down = edges.data(), *downEnd = down + shape.firstUpEdge();
        // The edge list is split at firstUpEdge: those before it form one side, the rest the
        // other.
        const ScanEdges::Edge *up = downEnd, *upEnd = edges.data() + edges.size();
        // A band below the shape's top starts at the edges that reach it, found by halving.
        auto above = [&box](const ScanEdges::Edge& e) { return e.endRow <= box.top; };
        // Halving needs each side ordered so that edges ending at or above the top row come first.
        down = std::partition_point(down, downEnd, above);
        up = std::partition_point(up, upEnd, above);
        for (int y = box.top; y < box.bottom; ++y) {
            while (down != downEnd && down->endRow <= y) ++down;
            while (up != upEnd && up->endRow <= y) ++up;
            // Once either side has run out, no lower row can have a pair of crossings.
            if (down == downEnd || up == upEnd) break;
            if (down->firstRow > y || up->firstRow > y) continue;
            const float centre = float(y) + 0.5f;
            const float xDown = down->XAt(centre), xUp = up->XAt(centre);
            // Limits far-off crossings before they are turned into int, where a huge float would
            // not fit. The spare pixel on each side leaves the exact cut to the clamps on the next
            // line.
            const float lo = std::max(std::min(xDown, xUp), float(box.left) - 1.f);
            const float hi = std::min(std::max(xDown, xUp), float(box.right) + 1.f);
            // A pixel belongs to the run when its centre is at or right of the start and left of
            // the end. Crossings 2.3 and 5.5 give columns 2 to 4; a neighbour starting at 5.5
            // takes column 5, so shapes sharing an edge neither overlap nor leave a gap.
            const int from = std::max(CeilToInt(lo - 0.5f), box.left), to = std::min(CeilToInt(hi - 0.5f), box.right);
            if (to > from) span(y, from, to);
        }
        return;
    }
    struct Crossing {
        float x;
        int winding;
    };
    // Kept per thread so that their memory is reused from call to call; both are emptied before
    // use.
    thread_local std::vector<const ScanEdges::Edge*> active;
    thread_local std::vector<Crossing> crossings;
    active.clear();
    size_t next = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        active.erase(std::remove_if(active.begin(), active.end(), [y](const ScanEdges::Edge* e) { return e->endRow <= y; }),
                     active.end());
        // Relies on edges sorted by firstRow, since next does not go back. Edges that ended above
        // this row are passed over without joining the active list.
        for (; next < edges.size() && edges[next].firstRow <= y; ++next)
            if (edges[next].endRow > y) active.push_back(&edges[next]);
        if (active.size() < 2) continue;
        const float centre = float(y) + 0.5f;
        crossings.clear();
        for (const ScanEdges::Edge* e : active) crossings.push_back({e->XAt(centre), e->winding});
        // Few crossings per row: insertion sort beats anything cleverer.
        for (size_t i = 1; i < crossings.size(); ++i)
            for (size_t j = i; j > 0 && crossings[j].x < crossings[j - 1].x; --j) std::swap(crossings[j], crossings[j - 1]);
        int winding = 0;
        float start = 0;
        for (const Crossing& c : crossings) {
            const int before = winding;
            // Non-zero winding: crossings at 2, 4, 6 and 8 with windings +1, +1, -1, -1 make one
            // run from 2 to 8. Overlapping parts are thus painted once, which matters for
            // translucent colours.
            winding += c.winding;
            if (before == 0 && winding != 0) {
                start = c.x;
            } else if (before != 0 && winding == 0) {
                // Rounding and clamping are done in float, so the later casts to int see values
                // inside the box.
                const float from = std::max(std::ceil(start - 0.5f), float(box.left));
                const float to = std::min(std::ceil(c.x - 0.5f), float(box.right));
                if (to > from) span(y, int(from), int(to));
            }
        }
    }
}

void FillSpan(uint32_t* row, int from, int to, uint32_t colour, uint32_t inverseAlpha) {
    // An opaque colour hides what is below, so the row need not be read.
    if (inverseAlpha == 0) {
        std::fill(row + from, row + to, colour);
        return;
    }
    // The sum stays within each byte because premultiplied channels do not exceed alpha: with
    // alpha 100 the colour adds at most 100 and the old pixel at most 155.
    for (int x = from; x < to; ++x) row[x] = Over(row[x], colour, inverseAlpha);
}

// How a picture's pixels become canvas pixels: coverage drawn in the tint colour, colour drawn as it
// is, faded, or recoloured channel by channel.
enum class Look { Coverage, Plain, Faded, Tinted };

struct Paint {
    uint32_t colour;          // Coverage: the premultiplied tint
    uint32_t fr, fg, fb, fa;  // Tinted and Faded: per-channel factors 0..255
    uint8_t rShift, gShift, bShift, aShift;
};

// Turns a picture value into a premultiplied canvas pixel. The look is a template argument, so the
// branch is settled at compile time and not for each pixel.
template <Look kLook>
inline uint32_t Shade(uint32_t value, const Paint& p) {
    if constexpr (kLook == Look::Coverage) {
        return Scale(p.colour, value);
    } else if constexpr (kLook == Look::Plain) {
        return value;
    } else if constexpr (kLook == Look::Faded) {
        return Scale(value, p.fa);
    } else {
        // Takes one channel out, scales it with rounding and puts it back in place: 200 with
        // factor 64 gives (12800 + 127) / 255 = 50.
        auto scaled = [&](uint8_t shift, uint32_t f) { return ((((value >> shift) & 0xFFu) * f + 127) / 255) << shift; };
        return scaled(p.rShift, p.fr) | scaled(p.gShift, p.fg) | scaled(p.bShift, p.fb) | scaled(p.aShift, p.fa);
    }
}

// Expects a premultiplied pixel. Opaque ones replace, fully transparent ones leave the canvas
// alone, and the rest are blended.
inline void Put(uint32_t& pixel, uint32_t drawn, uint32_t aShift) {
    const uint32_t alpha = (drawn >> aShift) & 0xFFu;
    if (alpha == 255) pixel = drawn;
    else if (alpha != 0) pixel = Over(pixel, drawn, 255u - alpha);
}

// A borrowed view of a picture, which must outlive it. The look decides which of the two arrays is
// read; lastX and lastY hold samples inside the picture.
struct Texels {
    const uint32_t* colour;
    const uint8_t* coverage;
    int width, lastX, lastY;
};

// The picture's value at a pixel index, and whether it leaves the canvas unchanged.
template <Look kLook>
inline uint32_t ValueAt(const Texels& t, size_t at) {
    if constexpr (kLook == Look::Coverage) return t.coverage[at];
    else return t.colour[at];
}
template <Look kLook>
inline bool Blank(uint32_t value, uint32_t aShift) {
    if constexpr (kLook == Look::Coverage) return value == 0;
    else return ((value >> aShift) & 0xFFu) == 0;
}

// Two premultiplied pixels blended, w/256 of the way from a to b.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    // The weights add up to 256, and 255 * 256 still fits in a 16-bit lane. From 100 to 200 with w
    // 64: (19200 + 12800) >> 8 = 125.
    const uint32_t rb = ((a & kRedBlue) * (256 - w) + (b & kRedBlue) * w) >> 8;
    const uint32_t ag = (((a >> 8) & kRedBlue) * (256 - w) + ((b >> 8) & kRedBlue) * w) >> 8;
    return (rb & kRedBlue) | ((ag & kRedBlue) << 8);
}

// Bilinear blend of four premultiplied pixels (or coverages); weights in 1/256.
template <Look kLook>
inline uint32_t Mix4(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t wx, uint32_t wy) {
    if constexpr (kLook == Look::Coverage) {
        const uint32_t top = p00 * (256 - wx) + p10 * wx, bottom = p01 * (256 - wx) + p11 * wx;
        // Two weights in 1/256 were multiplied in, hence the shift by 16; four full coverages of
        // 255 come out as 255 again.
        return (top * (256 - wy) + bottom * wy) >> 16;
    } else {
        auto lerp = [](uint32_t a, uint32_t b, uint32_t w) {
            const uint32_t rb = ((a & kRedBlue) * (256 - w) + (b & kRedBlue) * w) >> 8;
            const uint32_t ag = (((a >> 8) & kRedBlue) * (256 - w) + ((b >> 8) & kRedBlue) * w) >> 8;
            return (rb & kRedBlue) | ((ag & kRedBlue) << 8);
        };
        // Across the two rows first, then between them. With premultiplied pixels a transparent
        // neighbour adds no colour of its own, so edges get no fringe.
        return lerp(lerp(p00, p10, wx), lerp(p01, p11, wx), wy);
    }
}

// One row of an unturned, unscaled picture.
template <Look kLook>
void CopyRow(uint32_t* __restrict pixels, int from, int to, const Texels t, size_t sourceStart, const Paint p) {
    if constexpr (kLook == Look::Coverage) {
        // Text is mostly uncovered: eight blank pixels are passed over with one look.
        const uint8_t* coverage = t.coverage + sourceStart;
        const int count = to - from;
        uint32_t* into = pixels + from;
        for (int i = 0; i < count;) {
            uint64_t eight = 0;
            // Read only when eight bytes remain, so the look-ahead stays inside the row; memcpy
            // also copes with any alignment.
            if (count - i >= 8) std::memcpy(&eight, coverage + i, 8);
            if (count - i >= 8 && eight == 0) {
                i += 8;
                continue;
            }
            // Moves the outer i itself, by up to eight pixels, and so also deals with the short
            // tail of the row.
            for (const int stop = std::min(i + 8, count); i < stop; ++i)
                if (const uint32_t value = coverage[i]; value != 0) Put(into[i], Shade<kLook>(value, p), p.aShift);
        }
        return;
    }
    for (int x = from; x < to; ++x) {
        const uint32_t value = ValueAt<kLook>(t, sourceStart + size_t(x - from));
        if (Blank<kLook>(value, p.aShift)) continue;
        Put(pixels[x], Shade<kLook>(value, p), p.aShift);
    }
}

// One row of a picture placed anyhow: (sx, sy) is the picture point under the first pixel's centre.
template <Look kLook, bool kSmooth>
void SampleRow(uint32_t* __restrict pixels, int from, int to, float sx, float sy, const float dx, const float dy,
               const Texels t, const Paint p) {
    if constexpr (!kSmooth) {
        // Picture coordinates in 1/65536 of a pixel: stepping and cutting to whole pixels stay in integers.
        constexpr float kOne = 65536.f;
        // The limit keeps the cast inside int32_t; it is reached at about 30517 picture pixels.
        auto fixed = [](float v) { return int32_t(std::clamp(v * kOne, -2e9f, 2e9f)); };
        int32_t fx = fixed(sx), fy = fixed(sy);
        const int32_t stepX = fixed(dx), stepY = fixed(dy);
        for (int x = from; x < to; ++x, fx += stepX, fy += stepY) {
            // The shift rounds down: 2.75 is held as 180224 and gives 2, while -0.5 gives -1 and
            // is clamped to 0. Points that rounding pushes just past the border thus read the
            // border pixel.
            const int ix = std::clamp(fx >> 16, 0, t.lastX), iy = std::clamp(fy >> 16, 0, t.lastY);
            const uint32_t value = ValueAt<kLook>(t, size_t(iy) * size_t(t.width) + size_t(ix));
            if (Blank<kLook>(value, p.aShift)) continue;
            Put(pixels[x], Shade<kLook>(value, p), p.aShift);
        }
        return;
    }
    for (int x = from; x < to; ++x, sx += dx, sy += dy) {
        // Picture pixels have their centres at halves, so half a pixel is taken off: sx 3.0
        // becomes 2.5, an even mix of columns 2 and 3. Clamping repeats the border pixels
        // outwards.
        const float fx = std::clamp(sx - 0.5f, 0.f, float(t.lastX)), fy = std::clamp(sy - 0.5f, 0.f, float(t.lastY));
        const int x0 = int(fx), y0 = int(fy);
        // On the last column or row the neighbour is the pixel itself, which avoids reading past
        // the picture.
        const int x1 = std::min(x0 + 1, t.lastX), y1 = std::min(y0 + 1, t.lastY);
        const uint32_t wx = uint32_t((fx - float(x0)) * 256.f), wy = uint32_t((fy - float(y0)) * 256.f);
        const size_t r0 = size_t(y0) * size_t(t.width), r1 = size_t(y1) * size_t(t.width);
        const uint32_t value = Mix4<kLook>(ValueAt<kLook>(t, r0 + x0), ValueAt<kLook>(t, r0 + x1),
                                           ValueAt<kLook>(t, r1 + x0), ValueAt<kLook>(t, r1 + x1), wx, wy);
        if (Blank<kLook>(value, p.aShift)) continue;
        Put(pixels[x], Shade<kLook>(value, p), p.aShift);
    }
}

}  // namespace

// Keeps the pointer and copies no pixels, so the buffer must outlive the canvas. The pitch counts
// pixels, not bytes.
PixelCanvas::PixelCanvas(uint32_t* pixels, int width, int height, int pitchPixels, PixelLayout layout)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitchPixels), layout_(layout) {}

void PixelCanvas::FillRect(PixelRect rect, Color color, PixelRect area) const {
    // Cutting to the canvas as well as to the area keeps the row writes inside the buffer.
    const PixelRect box = rect.Intersect(area).Intersect(whole());
    if (box.empty() || color.aByte() == 0) return;
    const uint32_t colour = layout_.PackPremultiplied(color);
    const uint32_t inverseAlpha = 255u - color.aByte();
    for (int y = box.top; y < box.bottom; ++y) FillSpan(row(y), box.left, box.right, colour, inverseAlpha);
}

void PixelCanvas::Fill(const ScanEdges& shape, Color color, PixelRect area) const {
    if (color.aByte() == 0) return;
    // Packed once for the whole shape, since the colour is the same for all its runs.
    const uint32_t colour = layout_.PackPremultiplied(color);
    const uint32_t inverseAlpha = 255u - color.aByte();
    ScanConvert(shape, area.Intersect(whole()),
                [&](int y, int from, int to) { FillSpan(row(y), from, to, colour, inverseAlpha); });
}

void PixelCanvas::FillGradientTriangle(const Vector2 corners[3], const Color colors[3], PixelRect area) const {
    const Vector2 a = corners[0], b = corners[1], c = corners[2];
    const float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // det is twice the signed area; a triangle squeezed to a line would make the plane slopes
    // below divide by almost nothing.
    if (std::abs(det) < 1e-6f) return;
    thread_local ScanEdges shape;
    shape.Clear();
    shape.AddOutline(corners, 3);
    shape.Finish();
    // Each channel is a plane over the screen: value = at0 + dx * x + dy * y.
    auto plane = [&](float va, float vb, float vc, float& dx, float& dy) {
        // Solves the slopes from the three corners. For (0,0), (10,0), (0,10) with values 0, 1, 0,
        // det is 100 and dx is 0.1, so the value at x 5 is 0.5.
        dx = ((vb - va) * (c.y - a.y) - (vc - va) * (b.y - a.y)) / det;
        dy = ((vc - va) * (b.x - a.x) - (vb - va) * (c.x - a.x)) / det;
        // The value carried back to screen point (0, 0), so that pixels can be worked out from
        // their screen position alone.
        return va - dx * a.x - dy * a.y;
    };
    float dx[4], dy[4], at0[4];
    at0[0] = plane(colors[0].r, colors[1].r, colors[2].r, dx[0], dy[0]);
    at0[1] = plane(colors[0].g, colors[1].g, colors[2].g, dx[1], dy[1]);
    at0[2] = plane(colors[0].b, colors[1].b, colors[2].b, dx[2], dy[2]);
    at0[3] = plane(colors[0].a, colors[1].a, colors[2].a, dx[3], dy[3]);
    const PixelLayout layout = layout_;
    ScanConvert(shape, area.Intersect(whole()), [&](int y, int from, int to) {
        uint32_t* pixels = row(y);
        const float py = float(y) + 0.5f;
        // Clamped because rounding at the triangle's rim can carry a plane slightly outside 0..1.
        auto byte = [](float v) { return uint32_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
        for (int x = from; x < to; ++x) {
            const float px = float(x) + 0.5f;
            const uint32_t alpha = byte(at0[3] + dx[3] * px + dy[3] * py);
            if (alpha == 0) continue;
            // Colour and alpha are interpolated separately and multiplied here, pixel by pixel:
            // byte 200 at alpha 128 becomes 100.
            auto premultiplied = [&](int c) { return (byte(at0[c] + dx[c] * px + dy[c] * py) * alpha + 127) / 255; };
            const uint32_t colour = layout.Pack(premultiplied(0), premultiplied(1), premultiplied(2), alpha);
            pixels[x] = Over(pixels[x], colour, 255u - alpha);
        }
    });
}

namespace {

// Draws with one look in one of two ways: copied rows when smoothing is off and the picture is
// upright at its own size, otherwise a scan of its outline with sampling.
template <Look kLook>
void DrawImageAs(const PixelCanvas& canvas, const PixelImage& image, const PixelCanvas::Placement& placement,
                 const Paint& paint, bool smooth, PixelRect area) {
    const Texels texels{image.colour.data(), image.coverage.data(), image.width, image.width - 1, image.height - 1};
    const Vector2 u = placement.axisU, v = placement.axisV;
    if (!smooth && PixelCanvas::Unturned(placement)) {
        // Unturned and unscaled (most text): whole rows of the picture, shifted to the nearest pixel.
        const int left = int(std::ceil(placement.origin.x - 0.5f)), top = int(std::ceil(placement.origin.y - 0.5f));
        // left and top follow the pixel centre rule of ScanConvert: an origin at 10.5 starts in
        // column 10, one at 10.6 in column 11.
        const PixelRect box = PixelRect{left, top, left + image.width, top + image.height}.Intersect(area).Intersect(canvas.whole());
        // The drawn columns are used only when there is an entry for each picture row; otherwise
        // whole rows are copied.
        const bool trimmed = image.drawnColumns.size() == size_t(image.height);
        for (int y = box.top; y < box.bottom; ++y) {
            int from = box.left, to = box.right;
            if (trimmed) {
                const PixelImage::Columns drawn = image.drawnColumns[size_t(y - top)];
                from = std::max(from, left + drawn.first);
                to = std::min(to, left + drawn.end);
                if (to <= from) continue;
            }
            // Skips the picture rows and columns cut off by clipping: with width 20, 3 rows down
            // and 2 columns in, copying starts at index 62.
            CopyRow<kLook>(canvas.row(y), from, to, texels, size_t(y - top) * size_t(image.width) + size_t(from - left),
                           paint);
        }
        return;
    }
    const float w = float(image.width), h = float(image.height);
    const Vector2 corners[4] = {placement.origin, placement.origin + u * w, placement.origin + u * w + v * h,
                                placement.origin + v * h};
    thread_local ScanEdges shape;
    shape.Clear();
    shape.AddOutline(corners, 4);
    shape.Finish();
    // Screen point to picture coordinates: the inverse of [u v].
    const float det = u.x * v.y - v.x * u.y;
    // At double size u is (2, 0), v is (0, 2) and det is 4, so one screen column moves half a
    // picture pixel. DrawImage has already turned away placements with det near zero.
    const Vector2 stepX{v.y / det, -u.y / det};  // change of (picture x, picture y) per screen column
    const Vector2 stepY{-v.x / det, u.x / det};   // ... per screen row
    const Vector2 origin = placement.origin;
    ScanConvert(shape, area.Intersect(canvas.whole()), [&](int y, int from, int to) {
        // Worked out from the origin for each run, so stepping errors do not build up from row to
        // row.
        const Vector2 start = Vector2(float(from) + 0.5f, float(y) + 0.5f) - origin;
        const float sx = start.x * stepX.x + start.y * stepY.x, sy = start.x * stepX.y + start.y * stepY.y;
        if (smooth) SampleRow<kLook, true>(canvas.row(y), from, to, sx, sy, stepX.x, stepX.y, texels, paint);
        else SampleRow<kLook, false>(canvas.row(y), from, to, sx, sy, stepX.x, stepX.y, texels, paint);
    });
}

}  // namespace

void PixelCanvas::DrawImage(const PixelImage& image, const Placement& placement, Color tint, bool smooth,
                            PixelRect area) const {
    if (image.empty() || tint.aByte() == 0) return;
    const Vector2 u = placement.axisU, v = placement.axisV;
    // Axes that collapse to a line cover no area and have no inverse to sample through.
    if (std::abs(u.x * v.y - v.x * u.y) < 1e-9f) return;
    const uint32_t ta = tint.aByte();
    auto factor = [ta](float channel) { return uint32_t(std::lround(std::clamp(channel, 0.f, 1.f) * float(ta))); };
    // The factors include the tint's alpha, so one multiplication both colours and fades a
    // premultiplied pixel: channel 0.5 at alpha 128 gives 64.
    const Paint paint{layout_.PackPremultiplied(tint), factor(tint.r), factor(tint.g), factor(tint.b), ta,
                      layout_.rShift, layout_.gShift, layout_.bShift, layout_.aShift};
    if (image.coverageOnly()) {
        DrawImageAs<Look::Coverage>(*this, image, placement, paint, smooth, area);
    } else if (paint.fr == ta && paint.fg == ta && paint.fb == ta) {
        if (ta == 255) DrawImageAs<Look::Plain>(*this, image, placement, paint, smooth, area);
        else DrawImageAs<Look::Faded>(*this, image, placement, paint, smooth, area);
    } else {
        DrawImageAs<Look::Tinted>(*this, image, placement, paint, smooth, area);
    }
}

// Replaces the target pixels without blending alpha. Pixel values are mixed as they are, so both
// canvases need the same channel order, and the __restrict pointers require that they share no
// memory.
void PixelCanvas::StretchFrom(const PixelCanvas& source, PixelRect target, PixelRect area) const {
    const PixelRect box = target.Intersect(area).Intersect(whole());
    if (box.empty() || source.width() <= 0 || source.height() <= 0 || target.empty()) return;
    const float scaleX = float(source.width()) / float(target.right - target.left);
    const float scaleY = float(source.height()) / float(target.bottom - target.top);
    const int lastX = source.width() - 1, lastY = source.height() - 1;
    // Which source columns each target column mixes, worked out once for all rows.
    thread_local std::vector<int> columns;
    thread_local std::vector<uint32_t> weights;
    columns.resize(size_t(box.right - box.left));
    weights.resize(columns.size());
    for (int x = box.left; x < box.right; ++x) {
        // Measured from target.left, not from the clipped box, so a partial redraw gives the same
        // pixels. Stretching 4 columns to 8, column 3 lands at 1.25: source column 1 with weight
        // 64.
        const float at = std::clamp((float(x - target.left) + 0.5f) * scaleX - 0.5f, 0.f, float(lastX));
        columns[size_t(x - box.left)] = int(at);
        weights[size_t(x - box.left)] = uint32_t((at - float(int(at))) * 256.f);
    }
    // Each row blends its two source rows once, then each pixel two neighbours of that blend.
    thread_local std::vector<uint32_t> blended;
    blended.resize(size_t(source.width()));
    // Columns rise from left to right, so the first and last bound what is read; the extra one is
    // the right-hand neighbour.
    const int firstColumn = columns.front(), lastColumn = std::min(columns.back() + 1, lastX);
    for (int y = box.top; y < box.bottom; ++y) {
        const float at = std::clamp((float(y - target.top) + 0.5f) * scaleY - 0.5f, 0.f, float(lastY));
        const int y0 = int(at), y1 = std::min(y0 + 1, lastY);
        const uint32_t wy = uint32_t((at - float(y0)) * 256.f);
        const uint32_t* __restrict above = source.row(y0);
        const uint32_t* __restrict below = source.row(y1);
        uint32_t* __restrict mixed = blended.data();
        for (int x = firstColumn; x <= lastColumn; ++x) mixed[x] = Lerp(above[x], below[x], wy);
        uint32_t* __restrict pixels = row(y);
        for (int x = box.left; x < box.right; ++x) {
            const int x0 = columns[size_t(x - box.left)], x1 = std::min(x0 + 1, lastX);
            pixels[x] = Lerp(mixed[x0], mixed[x1], weights[size_t(x - box.left)]);
        }
    }
}

// The tolerance allows a drift of 0.1 pixel per axis component over 1000 pixels. Mirrored pictures
// fail the test, as their axis is -1.
bool PixelCanvas::Unturned(const Placement& placement) {
    const Vector2 u = placement.axisU, v = placement.axisV;
    return std::abs(u.x - 1.f) < 1e-4f && std::abs(u.y) < 1e-4f && std::abs(v.x) < 1e-4f && std::abs(v.y - 1.f) < 1e-4f;
}

// Gives a turned copy and its placement, or null when the caller should draw the picture directly.
// The first request for a turn is just noted, the second builds the copy and later ones reuse it.
// The copies are kept in the picture itself, so calls for one picture must not run at the same
// time.
const PixelImage* PixelCanvas::TurnedCopyFor(const PixelImage& image, const Placement& placement, PixelLayout layout,
                                             Placement& copyAt) {
    // A few turns per picture at most: pictures that keep turning are drawn directly.
    constexpr size_t kMostTurns = 8;
    const Vector2 corner = placement.origin;
    const Vector2 pixel{std::floor(corner.x), std::floor(corner.y)};
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y) || std::abs(pixel.x) > 1e7f || std::abs(pixel.y) > 1e7f) return nullptr;
    // Only the fraction of the corner is part of the match, so moving by whole pixels reuses the
    // copy: (12.25, 7.5) splits into (12, 7) and (0.25, 0.5).
    const Vector2 inPixel = corner - pixel;
    for (TurnedCopy& copy : image.turned) {
        // Compared exactly, so the slightest change of angle, scale or fraction counts as another
        // turn.
        if (copy.axisU != placement.axisU || copy.axisV != placement.axisV || copy.cornerInPixel != inPixel) continue;
        if (!copy.image) {
            // Asked for again: turn it once into a picture of its own, sampled exactly as drawing would.
            const Vector2 u = placement.axisU * float(image.width), v = placement.axisV * float(image.height);
            const float left = std::min({0.f, u.x, v.x, u.x + v.x}) + inPixel.x, top = std::min({0.f, u.y, v.y, u.y + v.y}) + inPixel.y;
            const float right = std::max({0.f, u.x, v.x, u.x + v.x}) + inPixel.x, bottom = std::max({0.f, u.y, v.y, u.y + v.y}) + inPixel.y;
            copy.left = int(std::floor(left));
            copy.top = int(std::floor(top));
            auto turned = std::make_unique<PixelImage>();
            // The extra column gives room at the far side: from -3.2 to 5.4, left is -4 and the
            // width is 6 + 4 + 1 = 11.
            turned->width = int(std::ceil(right)) - copy.left + 1;
            turned->height = int(std::ceil(bottom)) - copy.top + 1;
            // Too large to keep; the entry stays without an image, so it can still be dropped to
            // make room.
            if (turned->width <= 0 || turned->height <= 0 || turned->width > 4096 || turned->height > 4096) return nullptr;
            turned->colour.assign(size_t(turned->width) * size_t(turned->height), 0u);
            const PixelCanvas target(turned->colour.data(), turned->width, turned->height, turned->width, layout);
            PixelImage plain;  // the same pixels, read as colour even for text, to be tinted when copied
            const PixelImage* source = &image;
            if (image.coverageOnly()) {
                plain.width = image.width;
                plain.height = image.height;
                plain.colour.reserve(image.coverage.size());
                // Coverage becomes white premultiplied by itself, so alpha carries the coverage
                // through the turn.
                for (uint8_t c : image.coverage) plain.colour.push_back(layout.Pack(c, c, c, c));
                source = &plain;
            }
            // The origin is moved by left and top so that the turned picture starts at (0, 0)
            // while its fraction of a pixel is kept.
            target.DrawImage(*source, {inPixel - Vector2(float(copy.left), float(copy.top)), placement.axisU, placement.axisV},
                             Color::white(), false, target.whole());
            if (image.coverageOnly()) {
                turned->coverage.reserve(turned->colour.size());
                // Takes the coverage back out of alpha; clearing the colour then leaves a coverage
                // picture like the source, which can take any tint.
                for (uint32_t p : turned->colour) turned->coverage.push_back(uint8_t(p >> layout.aShift));
                turned->colour.clear();
            }
            turned->FindDrawnColumns();
            copy.image = std::move(turned);
        }
        // A whole-pixel origin with unit axes lets DrawImageAs copy rows when smoothing is off.
        copyAt = {pixel + Vector2(float(copy.left), float(copy.top)), {1, 0}, {0, 1}};
        // The picture owns the copy through a unique_ptr, so the pointer holds even when the list
        // of turns grows.
        return copy.image.get();
    }
    // First sight of this turn. Turns seen once and not again make way for new ones.
    if (image.turned.size() >= kMostTurns) {
        // Built copies stay, so once eight exist, further turns are left to direct drawing.
        std::erase_if(image.turned, [](const TurnedCopy& copy) { return !copy.image; });
        if (image.turned.size() >= kMostTurns) return nullptr;
    }
    image.turned.push_back({placement.axisU, placement.axisV, inPixel, nullptr, 0, 0});
    return nullptr;
}

}  // namespace engine
