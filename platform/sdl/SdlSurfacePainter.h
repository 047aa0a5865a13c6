#pragma once
// The painter that draws in software straight into an SDL surface: an offscreen RGBA picture, or the
// window's own surface when there is no graphics card. Shapes are filled row by row from outlines cut
// once per size; text and emoji are copied from pictures kept ready in the surface's pixel layout.
// Drawing is held back until the frame is finished and then done in bands on several threads; a painter
// told to skip unchanged frames leaves a frame that asks for the very picture already there undrawn.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawQueue.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/OutlineCache.h"
#include "platform/render/PixelCanvas.h"
#include "platform/render/ScanEdges.h"
#include "platform/sdl/SdlPainter.h"

struct SDL_Surface;

namespace engine {

class SdlSurfacePainter : public SdlPainter {
public:
    // An offscreen RGBA target of this size; null (logged) when SDL cannot make one.
    static std::unique_ptr<SdlSurfacePainter> CreateOffscreen(int width, int height);
    // True when this surface's pixels can be drawn into (32 bits, 8 per channel).
    static bool CanDrawInto(const SDL_Surface* surface);
    // Draws into a surface someone else owns (the window's) until told otherwise; CanDrawInto(target).
    explicit SdlSurfacePainter(SDL_Surface* target);
    ~SdlSurfacePainter() override;
    SdlSurfacePainter(const SdlSurfacePainter&) = delete;
    SdlSurfacePainter& operator=(const SdlSurfacePainter&) = delete;

    // Moves drawing to another surface of the same size (the window's, after it was made anew).
    void Retarget(SDL_Surface* target);
    SDL_Surface* target() const { return target_; }
    void Finish() override;
    // Finishes the frame and shows it stretched over `target` of another surface of the same format,
    // on the drawing threads.
    void StretchInto(SDL_Surface* destination, PixelRect target);
    // From now on a frame whose calls are those of the frame last drawn (since its Clear) is not drawn
    // again: the target already holds that picture.
    void SetSkipsUnchangedFrames(bool skip);
    // Changes whenever the target's pixels may have changed: a window need not show the picture again
    // while it stays the same.
    uint64_t pictureVersion() const { return pictureVersion_; }

    void DrawText(const std::string& utf8, Vector2 center, Vector2 box, float degrees, float pixelSize, Color color,
                  TextAlign align) override;
    void DrawEmoji(const std::string& utf8, Vector2 center, Vector2 size, float degrees, Color tint,
                   bool flipX = false, bool flipY = false) override;

    int width() const override { return queue_.canvas().width(); }
    int height() const override { return queue_.canvas().height(); }
    void Clear(Color color) override;
    void FillShape(const ShapeStyle& style, Vector2 center, Vector2 size, float degrees, Color color,
                   bool flipX = false, bool flipY = false) override;
    void FillShapePart(const ShapeStyle& style, Vector2 center, Vector2 size, float degrees, Color color,
                       int fillMethod, int fillOrigin, float amount) override;
    void DrawStrip(const std::vector<Vector2>& points, const std::vector<float>& widths,
                   const std::vector<Color>& colors) override;
    void SetClip(Vector2 topLeft, Vector2 size) override;
    std::vector<unsigned char> ReadPixels() const override;

protected:
    void DrawGlyphs(const SdlTextCache::Glyphs& glyphs, Vector2 center, Vector2 drawn, float degrees, bool flipX,
                    bool flipY, Color tint) override;
    PixelRect VisibleArea() const override { return clip_; }
    bool SavePicture(const std::string& path, int channels) const override;

private:
    SdlSurfacePainter(SDL_Surface* target, bool owned);
    // Row `y` of the finished frame as RGBA bytes; safe from several threads at once.
    void ReadRow(int y, unsigned char* rgba) const;
    // A picture `drawn` pixels wide and high centred at `center`, turned and mirrored.
    void DrawPicture(const PixelImage& image, Vector2 center, Vector2 drawn, float degrees, bool flipX, bool flipY,
                     Color tint);

    SDL_Surface* target_ = nullptr;
    bool ownsTarget_ = false;
    // Reading the pixels finishes the frame first.
    mutable DrawQueue queue_;
    PixelRect clip_;
    OutlineCache outlines_;
    std::vector<Vector2> screenPoints_;
    // Unchanged frames: the calls since the frame's Clear, those of the frame whose picture the target
    // holds, and whether a Finish of this frame already drew (or skipped) what came before it.
    bool skipsUnchangedFrames_ = false;
    FrameSignature frame_;
    uint64_t drawnFrame_ = 0;
    bool targetHoldsDrawnFrame_ = false;
    bool finishedThisFrame_ = false;
    uint64_t pictureVersion_ = 1;
    // Adds the shape and clip of a fill to this frame's signature.
    void NoteShape(const ShapeStyle& style, Vector2 center, Vector2 size, float degrees, Color color);
};

}  // namespace engine
