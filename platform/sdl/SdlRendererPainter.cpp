/*
 * Draws shapes, strips and glyph pictures through an SDL_Renderer. Shapes become triangle lists
 * from ShapeMesh and go out as SDL geometry, except upright rectangles, which use SDL's own fill.
 * Two pieces of state tie the methods together: blending is on between calls, so a method that
 * turns it off restores it, and visible_ follows the clip rectangle. ReadPixels brings the output
 * back to the drawing's own size.
 */
#include "platform/sdl/SdlRendererPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/ShapeMesh.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color color) { return {color.rByte(), color.gByte(), color.bByte(), color.aByte()}; }

// The modulation stays on the texture, so it has to be set before each copy: a cached picture may
// be drawn next in another colour.
void ApplyTint(SDL_Texture* texture, Color tint) {
    SDL_SetTextureColorMod(texture, tint.rByte(), tint.gByte(), tint.bByte());
    SDL_SetTextureAlphaMod(texture, tint.aByte());
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A failed query counts as not software, which keeps the smooth sampling.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

void SdlRendererPainter::CopyTurned(SDL_Texture* texture, const SDL_FRect& target, float degrees, int flip) {
    // Smooth turning in software costs four times as much as plain sampling; the glyphs are already
    // at the size they are drawn, so only their turned edges lose a little smoothness.
    const bool plainSampling = software_ && std::fmod(degrees, 360.f) != 0.f;
    SDL_ScaleMode usual = SDL_ScaleModeLinear;
    if (plainSampling) {
        // The scale mode belongs to the texture too, so it is saved here and put back after the
        // copy.
        SDL_GetTextureScaleMode(texture, &usual);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    // SDL turns clockwise for positive angles and the painter counter-clockwise, hence the minus;
    // the null centre turns about the middle of the target.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, -degrees, nullptr, SDL_RendererFlip(flip));
    if (plainSampling) SDL_SetTextureScaleMode(texture, usual);
}

SdlRendererPainter::SdlRendererPainter(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer),
      software_(IsSoftware(renderer)),
      width_(width),
      height_(height),
      visible_{0, 0, width, height} {
    // Textures belong to the renderer, so the cache goes before it.
    text_ = std::make_unique<SdlTextCache>(renderer);
    // The resting blend mode, which DrawStrip relies on without setting it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Destroys the cached textures now instead of in the base destructor; the renderer must still
// exist at this point.
SdlRendererPainter::~SdlRendererPainter() { text_.reset(); }

void SdlRendererPainter::Clear(Color color) {
    text_->NextFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Has to change together with the clip, or text would still be skipped by the previous frame's
    // clip.
    visible_ = {0, 0, width_, height_};
    SDL_SetRenderDrawColor(renderer_, color.rByte(), color.gByte(), color.bByte(), color.aByte());
    SDL_RenderClear(renderer_);
}

// Takes a plain triangle list, three points to a triangle with no sharing, so the count must be a
// multiple of three.
void SdlRendererPainter::SubmitTriangles(const std::vector<Vector2>& points, Color color) {
    if (points.size() < 3) return;
    const SDL_Color sdlColor = ToSdl(color);
    std::vector<SDL_Vertex> vertices(points.size());
    for (size_t i = 0; i < points.size(); ++i) vertices[i] = {{points[i].x, points[i].y}, sdlColor, {0, 0}};
    // Opaque fills need no blending; SDL's software renderer is many times faster without it.
    const bool opaque = sdlColor.a == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()), nullptr, 0);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRendererPainter::FillShape(const ShapeStyle& style, Vector2 center, Vector2 size, float degrees, Color color,
                           bool flipX, bool flipY) {
    if (color.a <= 0.f || size.x <= 0.f || size.y <= 0.f) return;
    // Half turns leave a rectangle unchanged and so does mirroring, which is why the flips are
    // ignored here; 90 degrees goes through the mesh.
    if (style.kind == ShapeKind::Rectangle && std::fmod(std::abs(degrees), 180.f) == 0.f) {
        // Upright rectangles (backgrounds, bars, most of the UI) have a fast path of their own.
        const SDL_FRect rect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
        SDL_SetRenderDrawBlendMode(renderer_, color.aByte() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.rByte(), color.gByte(), color.bByte(), color.aByte());
        SDL_RenderFillRectF(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    // The mesh is built around the shape's own centre, then mirrored, turned and moved to the
    // screen.
    std::vector<Vector2> triangles = ShapeMesh::Fill(style, size, degrees);
    ShapeMesh::PlaceOnScreen(triangles, center, size, degrees, flipX, flipY);
    SubmitTriangles(triangles, color);
}

void SdlRendererPainter::FillShapePart(const ShapeStyle& style, Vector2 center, Vector2 size, float degrees, Color color,
                               int fillMethod, int fillOrigin, float amount) {
    if (color.a <= 0.f || size.x <= 0.f || size.y <= 0.f) return;
    // Only the filled portion is meshed, but it is placed with the full size, so the shape stays
    // put as amount changes.
    std::vector<Vector2> triangles = ShapeMesh::FillPart(style, size, fillMethod, fillOrigin, amount);
    ShapeMesh::PlaceOnScreen(triangles, center, size, degrees, false, false);
    SubmitTriangles(triangles, color);
}

void SdlRendererPainter::DrawGlyphs(const SdlTextCache::Glyphs& glyphs, Vector2 center, Vector2 drawn, float degrees,
                                    bool flipX, bool flipY, Color tint) {
    // SDL wants the top left corner: centre 100 and width 40 start at 80.
    const SDL_FRect target{center.x - drawn.x * 0.5f, center.y - drawn.y * 0.5f, drawn.x, drawn.y};
    // The two flags are separate bits, so both mirrorings can apply at once.
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    ApplyTint(glyphs.texture, tint);
    CopyTurned(glyphs.texture, target, degrees, flip);
}

void SdlRendererPainter::DrawStrip(const std::vector<Vector2>& points, const std::vector<float>& widths,
                           const std::vector<Color>& colors) {
    const std::vector<ColoredVertex> strip = ShapeMesh::Strip(points, widths, colors);
    if (strip.empty()) return;
    std::vector<SDL_Vertex> vertices(strip.size());
    for (size_t i = 0; i < strip.size(); ++i)
        vertices[i] = {{strip[i].position.x, strip[i].position.y}, ToSdl(strip[i].color), {0, 0}};
    // Each vertex carries its own colour and SDL blends between them, which gives the gradient
    // along the strip.
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()), nullptr, 0);
}

void SdlRendererPainter::SetClip(Vector2 topLeft, Vector2 size) {
    // An empty size removes the clip; it does not hide everything.
    if (size.x <= 0.f || size.y <= 0.f) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        visible_ = {0, 0, width_, height_};
        return;
    }
    // Rounded outwards so partly covered pixels stay drawable: x 10.4 and width 5.2 give left 10
    // and right 16, a clip 6 wide.
    const int left = int(std::floor(topLeft.x)), top = int(std::floor(topLeft.y));
    const int right = int(std::ceil(topLeft.x + size.x)), bottom = int(std::ceil(topLeft.y + size.y));
    const SDL_Rect clip{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer_, &clip);
    // Unlike SDL's clip, this is cut to the target, so text beyond the edge is skipped even under
    // a larger clip.
    visible_ = PixelRect{left, top, right, bottom}.Intersect({0, 0, width_, height_});
}

std::vector<unsigned char> SdlRendererPainter::ReadPixels() const {
    // A window shows the drawing scaled inside bars: SDL reads that viewport in output pixels,
    // and it is sampled back to the drawing size here.
    float scaleX = 1.f, scaleY = 1.f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect logicalViewport{0, 0, width_, height_};
    SDL_RenderGetViewport(renderer_, &logicalViewport);
    // A 400 wide viewport at scale 2 is read as 800 output pixels; at least one pixel is kept so
    // the sampling has a source.
    const int readWidth = std::max(1, int(std::lround(float(logicalViewport.w) * scaleX)));
    const int readHeight = std::max(1, int(std::lround(float(logicalViewport.h) * scaleY)));
    // One spare column and row: SDL rounds the viewport its own way.
    const int pitch = (readWidth + 1) * 4;
    std::vector<unsigned char> read(size_t(pitch) * size_t(readHeight + 1));
    // RGBA32 means the bytes R, G, B, A in memory on either byte order, the layout the PNG writer
    // takes.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, read.data(), pitch) != 0) {
        Log::Error(std::string("Reading the frame failed: ") + SDL_GetError());
        // Callers recognise failure by the empty result.
        return {};
    }
    std::vector<unsigned char> pixels(size_t(width_) * size_t(height_) * 4);
    for (int y = 0; y < height_; ++y) {
        // Nearest-pixel sampling in integers: with 800 read for a drawing of 400, position 100
        // takes source 200.
        const int sourceY = std::min(readHeight - 1, y * readHeight / height_);
        for (int x = 0; x < width_; ++x) {
            const int sourceX = std::min(readWidth - 1, x * readWidth / width_);
            std::copy_n(&read[size_t(sourceY) * size_t(pitch) + size_t(sourceX) * 4], 4,
                        &pixels[(size_t(y) * size_t(width_) + size_t(x)) * 4]);
        }
    }
    return pixels;
}

}  // namespace engine
