#pragma once
// The painter over the SDL renderer of a window with a graphics card: shapes as triangles, text and
// emoji as textures.
#include <memory>
#include <string>

#include "platform/sdl/SdlPainter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace engine {

class SdlRendererPainter : public SdlPainter {
public:
    // Draws through a renderer someone else owns (the window), at this drawing size.
    SdlRendererPainter(SDL_Renderer* renderer, int width, int height);
    ~SdlRendererPainter() override;
    SdlRendererPainter(const SdlRendererPainter&) = delete;
    SdlRendererPainter& operator=(const SdlRendererPainter&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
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
    PixelRect VisibleArea() const override { return visible_; }

private:
    void SubmitTriangles(const std::vector<Vector2>& points, Color color);
    void CopyTurned(SDL_Texture* texture, const SDL_FRect& target, float degrees, int flip);

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    int width_;
    int height_;
    PixelRect visible_;
};

}  // namespace engine
