/*
 * Records drawing calls in a queue and turns them into pixels on a 32-bit SDL surface when the
 * queue is finished. Clear opens a frame, each later call passes its geometry and the current clip
 * to the queue, and Finish either draws what is queued or throws it away when the frame's
 * signature equals that of the picture on the target. For this to hold, a call that affects the
 * picture must also add its arguments to the signature. Code that reads the target finishes the
 * queue first. Text and emoji arrive as images from the text cache and join the same queue.
 */
#include "platform/sdl/SdlSurfacePainter.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/BandWorkers.h"
#include "platform/core/Mathf.h"
#include "platform/render/ShapeMesh.h"
#include "platform/sdl/SdlPngWriter.h"

namespace engine {
namespace {

// Where SDL keeps each channel of a 32-bit format; a format without alpha keeps it in the spare byte.
PixelLayout LayoutOf(const SDL_PixelFormat& format) {
    PixelLayout layout;
    layout.rShift = format.Rshift;
    layout.gShift = format.Gshift;
    layout.bShift = format.Bshift;
    // The four byte shifts 0, 8, 16 and 24 add up to 48, so taking away the three colour shifts
    // leaves the spare one. With red at 16, green at 8 and blue at 0 the result is 24.
    layout.aShift = format.Amask ? format.Ashift : uint8_t(48 - format.Rshift - format.Gshift - format.Bshift);
    return layout;
}

PixelCanvas CanvasOver(SDL_Surface* surface) {
    // SDL gives the pitch in bytes while the canvas steps in whole pixels, hence the division by
    // 4. Nothing is checked here, so the surface must already satisfy CanDrawInto.
    return PixelCanvas(static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4,
                       LayoutOf(*surface->format));
}

// True for whole turns only: 0, 360 and -720 pass, 180 does not.
bool Upright(float degrees) { return std::fmod(degrees, 360.f) == 0.f; }

// Enough threads for a frame to be drawn well within its time on a shared machine.
constexpr int kMostDrawingThreads = 8;

}  // namespace

bool SdlSurfacePainter::CanDrawInto(const SDL_Surface* surface) {
    if (!surface || !surface->pixels || !surface->format || surface->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat& f = *surface->format;
    // A channel must fill exactly one whole byte of the pixel. This turns away 32-bit formats with
    // 10-bit channels, which the packing by byte shifts could not serve.
    auto byteChannel = [](Uint32 mask, Uint8 shift) { return mask == (0xFFu << shift) && shift % 8 == 0; };
    return byteChannel(f.Rmask, f.Rshift) && byteChannel(f.Gmask, f.Gshift) && byteChannel(f.Bmask, f.Bshift) &&
           (f.Amask == 0 || byteChannel(f.Amask, f.Ashift)) && surface->pitch % 4 == 0;
}

std::unique_ptr<SdlSurfacePainter> SdlSurfacePainter::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Offscreen target needs a positive size, got " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    // RGBA32 names the byte order in memory, so the bytes run red, green, blue, alpha on little
    // and big endian machines alike.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) {
        Log::Error(std::string("Offscreen picture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    // The constructor taking ownership is private, so std::make_unique could not reach it.
    return std::unique_ptr<SdlSurfacePainter>(new SdlSurfacePainter(target, true));
}

SdlSurfacePainter::SdlSurfacePainter(SDL_Surface* target) : SdlSurfacePainter(target, false) {}

// Members are set up in the order the class declares them. clip_ reads the canvas inside queue_,
// so queue_ must stay declared before it.
SdlSurfacePainter::SdlSurfacePainter(SDL_Surface* target, bool owned)
    : target_(target),
      ownsTarget_(owned),
      queue_(CanvasOver(target), BandWorkers::Suggested(kMostDrawingThreads)),
      clip_(queue_.canvas().whole()) {
    text_ = std::make_unique<SdlTextCache>(queue_.canvas().layout());
}

SdlSurfacePainter::~SdlSurfacePainter() {
    text_.reset();
    if (ownsTarget_) SDL_FreeSurface(target_);
}

// The same surface, or one that cannot be drawn into, leaves everything as it was. After a
// successful move the new surface belongs to the caller, even if the old one was owned here.
void SdlSurfacePainter::Retarget(SDL_Surface* target) {
    if (target == target_ || !CanDrawInto(target)) return;
    if (ownsTarget_) SDL_FreeSurface(target_);
    ownsTarget_ = false;
    target_ = target;
    // The new surface does not hold the last frame, so the next Finish has to draw even when the
    // calls are the same. The version goes up for the same reason.
    targetHoldsDrawnFrame_ = false;
    ++pictureVersion_;
    // Copied before the queue moves, because afterwards the queue can only tell the new layout.
    const PixelLayout before = queue_.canvas().layout();
    queue_.Retarget(CanvasOver(target));
    clip_ = queue_.canvas().whole();
    // Pictures kept for the old layout would come out with their channels swapped.
    if (!(queue_.canvas().layout() == before)) text_ = std::make_unique<SdlTextCache>(queue_.canvas().layout());
}

void SdlSurfacePainter::SetSkipsUnchangedFrames(bool skip) {
    skipsUnchangedFrames_ = skip;
    // No signature is gathered while skipping is off, so the stored one may not describe the
    // target. Forgetting it makes the first frame after a switch draw in full.
    targetHoldsDrawnFrame_ = false;
}

void SdlSurfacePainter::Finish() {
    if (!skipsUnchangedFrames_) {
        if (queue_.pending()) ++pictureVersion_;
        queue_.Finish();
        return;
    }
    // A frame is dropped only at its first Finish. Say a frame of one Clear and two shapes is
    // drawn, and the next makes the same calls: the signatures match, the queue is discarded and
    // pictureVersion_ stays put. Moving one shape changes the signature and the frame is drawn.
    if (!finishedThisFrame_ && targetHoldsDrawnFrame_ && frame_.value() == drawnFrame_) {
        queue_.Discard();
    } else {
        if (queue_.pending()) ++pictureVersion_;
        queue_.Finish();
        drawnFrame_ = frame_.value();
        targetHoldsDrawnFrame_ = true;
    }
    // Once part of a frame has been drawn or dropped, the queue holds only the calls made since. A
    // later Finish in the same frame must draw those, whatever the signature says; Clear lifts
    // this again.
    finishedThisFrame_ = true;
}

// Callers add their own call number before this and their extra arguments after it, so two kinds
// of fill with equal shapes still differ.
void SdlSurfacePainter::NoteShape(const ShapeStyle& style, Vector2 center, Vector2 size, float degrees, Color color) {
    frame_.Add(int(style.kind));
    frame_.Add(style.cornerRadius);
    frame_.Add(style.points);
    frame_.Add(center);
    frame_.Add(size);
    frame_.Add(degrees);
    frame_.Add(color);
    // The clip counts because the same shape under another clip gives other pixels. Its raw bytes
    // are added, so padding inside PixelRect would make equal clips look different.
    frame_.Add(&clip_, sizeof clip_);
}

void SdlSurfacePainter::DrawText(const std::string& utf8, Vector2 center, Vector2 box, float degrees, float pixelSize,
                                 Color color, TextAlign align) {
    if (skipsUnchangedFrames_) {
        // Each kind of call starts with its own number, 1 to 5, to keep calls with similar
        // arguments apart. The text is noted here because DrawGlyphs adds nothing to the
        // signature.
        frame_.Add(uint64_t(1));
        frame_.Add(utf8);
        frame_.Add(center);
        frame_.Add(box);
        frame_.Add(degrees);
        frame_.Add(pixelSize);
        frame_.Add(color);
        frame_.Add(int(align));
        frame_.Add(&clip_, sizeof clip_);
    }
    SdlPainter::DrawText(utf8, center, box, degrees, pixelSize, color, align);
}

void SdlSurfacePainter::DrawEmoji(const std::string& utf8, Vector2 center, Vector2 size, float degrees, Color tint,
                                  bool flipX, bool flipY) {
    if (skipsUnchangedFrames_) {
        frame_.Add(uint64_t(2));
        frame_.Add(utf8);
        frame_.Add(center);
        frame_.Add(size);
        frame_.Add(degrees);
        frame_.Add(tint);
        frame_.Add(flipX);
        frame_.Add(flipY);
        frame_.Add(&clip_, sizeof clip_);
    }
    SdlPainter::DrawEmoji(utf8, center, size, degrees, tint, flipX, flipY);
}

void SdlSurfacePainter::StretchInto(SDL_Surface* destination, PixelRect target) {
    queue_.Finish();
    const PixelCanvas into = CanvasOver(destination);
    // Several bands per thread even out the work, while small pictures get fewer. With 4 threads
    // and 100 rows this is min(16, 6), so 6 bands; under 16 rows the division gives 0 and the
    // maximum restores one band.
    const int height = into.height(), bands = std::max(1, std::min(queue_.workers().threads() * 4, height / 16));
    queue_.workers().Run(bands, [&](int band) {
        // Each band ends at the row where the next begins, so no row is missed or written twice.
        // For 100 rows in 6 bands the first are 0 to 16 and 16 to 33, and the last is 83 to 100.
        const PixelRect rows{0, height * band / bands, into.width(), height * (band + 1) / bands};
        into.StretchFrom(queue_.canvas(), target, rows);
    });
}

// Drops the clip left from the frame before and starts the signature again with the background
// colour. It also counts as one frame for the ageing of cached text pictures.
void SdlSurfacePainter::Clear(Color color) {
    clip_ = queue_.canvas().whole();
    if (skipsUnchangedFrames_) {
        // A new frame begins: what was finished before it is on the target.
        frame_.Reset();
        frame_.Add(color);
        finishedThisFrame_ = false;
    }
    // Written as it is, like a renderer's clear: no blending with what was there.
    queue_.Clear(queue_.canvas().layout().Pack(color.rByte(), color.gByte(), color.bByte(), color.aByte()));
    // Only now may unused pictures go: nothing queued refers to them any more.
    text_->NextFrame();
}

void SdlSurfacePainter::FillShape(const ShapeStyle& style, Vector2 center, Vector2 size, float degrees, Color color,
                                  bool flipX, bool flipY) {
    // Leaving before the signature is touched means an invisible shape does not make an otherwise
    // unchanged frame count as new.
    if (color.a <= 0.f || size.x <= 0.f || size.y <= 0.f) return;
    if (skipsUnchangedFrames_) {
        frame_.Add(uint64_t(3));
        NoteShape(style, center, size, degrees, color);
        frame_.Add(flipX);
        frame_.Add(flipY);
    }
    if (style.kind == ShapeKind::Rectangle && std::fmod(std::abs(degrees), 180.f) == 0.f) {
        // Upright rectangles (backgrounds, bars, most of the UI): the pixels whose centres are inside.
        const float left = center.x - size.x * 0.5f, top = center.y - size.y * 0.5f;
        // Pixel i has its centre at i + 0.5, so a span from 10.5 to 13.5 gives edges 10 and 13 and
        // covers pixels 10, 11 and 12. Rectangles sharing an edge round it alike and neither
        // overlap nor leave a gap. The clamp keeps huge values within int, where the conversion
        // would otherwise be undefined.
        auto edge = [](float at) { return int(std::clamp(std::ceil(at - 0.5f), -1e8f, 1e8f)); };
        queue_.FillRect({edge(left), edge(top), edge(left + size.x), edge(top + size.y)}, color, clip_);
        return;
    }
    // A shape drawn where it was last frame (most of a still picture) keeps the edges it had.
    const bool keyed = style.kind != ShapeKind::Polygon;
    if (!keyed || !queue_.KeepsNextShape({int(style.kind), std::bit_cast<uint32_t>(style.cornerRadius), center, size,
                                          degrees, flipX, flipY})) {
        const std::vector<Vector2>& outline = outlines_.Outline(style, size);
        // Copied because PlaceOnScreen moves the points in place and the cached outline must stay
        // as it is for later calls. Reusing the member vector also saves an allocation per shape.
        screenPoints_.assign(outline.begin(), outline.end());
        ShapeMesh::PlaceOnScreen(screenPoints_, center, size, degrees, flipX, flipY);
        // A keyed shape was already announced through KeepsNextShape and only needs its edges
        // filled in; a polygon skipped that call and asks for a new shape here.
        ScanEdges& shape = keyed ? queue_.CurrentShape() : queue_.NextShape();
        shape.AddOutline(screenPoints_.data(), screenPoints_.size());
    }
    queue_.Fill(color, clip_);
}

void SdlSurfacePainter::FillShapePart(const ShapeStyle& style, Vector2 center, Vector2 size, float degrees, Color color,
                                      int fillMethod, int fillOrigin, float amount) {
    if (color.a <= 0.f || size.x <= 0.f || size.y <= 0.f) return;
    if (skipsUnchangedFrames_) {
        frame_.Add(uint64_t(4));
        NoteShape(style, center, size, degrees, color);
        frame_.Add(fillMethod);
        frame_.Add(fillOrigin);
        frame_.Add(amount);
    }
    screenPoints_ = ShapeMesh::FillPart(style, size, fillMethod, fillOrigin, amount);
    ShapeMesh::PlaceOnScreen(screenPoints_, center, size, degrees, false, false);
    ScanEdges& shape = queue_.NextShape();
    // Every three points form one triangle. All of them go into one shape, which a single Fill
    // then colours. Writing the test as t + 2 < size also copes with an empty list, where size - 2
    // would wrap around.
    for (size_t t = 0; t + 2 < screenPoints_.size(); t += 3) shape.AddOutline(&screenPoints_[t], 3);
    queue_.Fill(color, clip_);
}

void SdlSurfacePainter::DrawPicture(const PixelImage& image, Vector2 center, Vector2 drawn, float degrees, bool flipX,
                                    bool flipY, Color tint) {
    const Vector2 scale{drawn.x / float(image.width), drawn.y / float(image.height)};
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    // One picture pixel to the right and one down, turned counter-clockwise as the eye sees it.
    PixelCanvas::Placement placement;
    // Screen y grows downwards, hence the minus before the sine: at 90 degrees the picture's right
    // points to (0, -1), which is up. Mirroring only reverses an axis.
    placement.axisU = Vector2(c, -s) * (flipX ? -scale.x : scale.x);
    placement.axisV = Vector2(s, c) * (flipY ? -scale.y : scale.y);
    // Steps back half the picture along both axes to reach its first corner. A 20 by 10 picture at
    // its own size centred on (100, 50) starts at (90, 45), or at (110, 45) when mirrored in x.
    placement.origin = center - placement.axisU * (float(image.width) * 0.5f) - placement.axisV * (float(image.height) * 0.5f);
    // Turned pictures are sampled plainly, as they were already cut to the size they are drawn at;
    // only pictures shown larger or smaller than they are kept are blended smooth.
    const bool resized = std::abs(scale.x - 1.f) > 0.01f || std::abs(scale.y - 1.f) > 0.01f;
    queue_.DrawImage(image, placement, tint, resized && Upright(degrees), clip_);
}

void SdlSurfacePainter::DrawGlyphs(const SdlTextCache::Glyphs& glyphs, Vector2 center, Vector2 drawn, float degrees,
                                   bool flipX, bool flipY, Color tint) {
    // The image is set because this painter's cache is built with a layout and no renderer. Glyphs
    // that could not be made have none and must not get here.
    DrawPicture(*glyphs.image, center, drawn, degrees, flipX, flipY, tint);
}

void SdlSurfacePainter::DrawStrip(const std::vector<Vector2>& points, const std::vector<float>& widths,
                                  const std::vector<Color>& colors) {
    if (skipsUnchangedFrames_) {
        frame_.Add(uint64_t(5));
        frame_.Add(points);
        frame_.Add(widths);
        frame_.Add(colors);
        frame_.Add(&clip_, sizeof clip_);
    }
    const std::vector<ColoredVertex> strip = ShapeMesh::Strip(points, widths, colors);
    for (size_t t = 0; t + 2 < strip.size(); t += 3) {
        const Vector2 corners[3] = {strip[t].position, strip[t + 1].position, strip[t + 2].position};
        const Color cornerColors[3] = {strip[t].color, strip[t + 1].color, strip[t + 2].color};
        queue_.FillGradientTriangle(corners, cornerColors, clip_);
    }
}

// An empty or negative size lifts the clip instead of hiding everything.
void SdlSurfacePainter::SetClip(Vector2 topLeft, Vector2 size) {
    if (size.x <= 0.f || size.y <= 0.f) {
        clip_ = queue_.canvas().whole();
        return;
    }
    auto whole = [](float at) { return int(std::clamp(at, -1e8f, 1e8f)); };
    // Rounds outwards so that partly covered pixels stay visible: a clip from 10.4 that is 5.2
    // wide spans 10 to 16.
    const PixelRect wanted{whole(std::floor(topLeft.x)), whole(std::floor(topLeft.y)), whole(std::ceil(topLeft.x + size.x)),
                           whole(std::ceil(topLeft.y + size.y))};
    clip_ = wanted.Intersect(queue_.canvas().whole());
}

// Reads the target as it is, so the caller must finish the queue first and provide four bytes per
// pixel of the width.
void SdlSurfacePainter::ReadRow(int y, unsigned char* rgba) const {
    const PixelCanvas& canvas = queue_.canvas();
    const PixelLayout& layout = canvas.layout();
    // A surface without alpha (a window's) reads as opaque, whatever its spare byte holds.
    const bool opaque = target_->format->Amask == 0;
    const uint32_t* source = canvas.row(y);
    for (int x = 0; x < canvas.width(); ++x, rgba += 4) {
        const uint32_t p = source[x];
        rgba[0] = uint8_t(layout.Channel(p, layout.rShift));
        rgba[1] = uint8_t(layout.Channel(p, layout.gShift));
        rgba[2] = uint8_t(layout.Channel(p, layout.bShift));
        rgba[3] = opaque ? 255 : uint8_t(layout.Channel(p, layout.aShift));
    }
}

std::vector<unsigned char> SdlSurfacePainter::ReadPixels() const {
    queue_.Finish();
    // Widened before multiplying so that a large picture does not overflow int. The rows are
    // packed without the padding a surface may have.
    std::vector<unsigned char> pixels(size_t(width()) * size_t(height()) * 4);
    for (int y = 0; y < height(); ++y) ReadRow(y, pixels.data() + size_t(y) * size_t(width()) * 4);
    return pixels;
}

bool SdlSurfacePainter::SavePicture(const std::string& path, int channels) const {
    queue_.Finish();
    // Rows are converted as the writer asks for them, so no full RGBA copy is made here. The queue
    // was finished above because ReadRow does not do it.
    return SdlPngWriter::Save([this](int y, unsigned char* rgba) { ReadRow(y, rgba); }, width(), height(), channels,
                              path);
}

}  // namespace engine
