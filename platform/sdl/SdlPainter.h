#pragma once
// What the SDL painters share: the frame saved as PNG, the offscreen picture drawn in software
// (no display needed) that tests and screenshots read back, and text and emoji laid out from the
// glyph cache; each painter only puts a ready glyph picture on its target.
#include <memory>
#include <string>

#include "platform/render/Painter.h"
#include "platform/sdl/SdlTextCache.h"

namespace engine {

class SdlPainter : public Painter {
public:
    // An offscreen RGBA target of this size; null (logged) when SDL cannot make one.
    static std::unique_ptr<SdlPainter> CreateOffscreen(int width, int height);

    // The frame is complete: a painter that holds drawing back does it now.
    virtual void Finish() {}
    // Writes the current frame as a PNG, with its alpha or as plain RGB; false (logged) on failure.
    bool SavePng(const std::string& path, bool alpha = true) const { return SavePicture(path, alpha ? 4 : 3); }

    void DrawText(const std::string& utf8, Vector2 center, Vector2 box, float degrees, float pixelSize,
                  Color color, TextAlign align) override;
    void DrawEmoji(const std::string& utf8, Vector2 center, Vector2 size, float degrees, Color tint,
                   bool flipX = false, bool flipY = false) override;
    Vector2 MeasureText(const std::string& utf8, float pixelSize) const override;

protected:
    // The frame as a PNG of 3 or 4 channels, from a copy of its pixels; a painter that can read its rows
    // where they are does so instead.
    virtual bool SavePicture(const std::string& path, int channels) const;
    // Puts drawable glyphs `drawn` pixels wide and high centred at `center`, turned, mirrored and tinted.
    virtual void DrawGlyphs(const SdlTextCache::Glyphs& glyphs, Vector2 center, Vector2 drawn, float degrees,
                            bool flipX, bool flipY, Color tint) = 0;
    // The pixels drawing can reach now (the clip, or the whole target): text and emoji wholly outside
    // it are not rendered, so a long scrolled list costs only what shows.
    virtual PixelRect VisibleArea() const { return {0, 0, width(), height()}; }

    // Made by each painter for its own target; it must go before what its pictures belong to.
    std::unique_ptr<SdlTextCache> text_;
};

}  // namespace engine
