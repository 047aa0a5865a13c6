/*
 * Lays out text and emoji and passes each ready glyph picture to DrawGlyphs, which the concrete
 * painter supplies. DrawText places lines in a box by alignment and turns them about the box's
 * centre, while DrawEmoji fits one picture into the requested size. Both compare their extent with
 * VisibleArea before asking the glyph cache, so skipped items cost no glyph lookup. The concrete
 * painter must have set text_ before text is drawn or measured.
 */
#include "platform/sdl/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/sdl/SdlPngWriter.h"
#include "platform/sdl/SdlSurfacePainter.h"

namespace engine {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    std::string line;
    while (std::getline(stream, line, '\n')) lines.push_back(line);
    // getline yields nothing for an empty text and drops the empty line after a final newline:
    // "a\n" has to give "a" and "", so the cursor line still takes up height.
    if (lines.empty() || (!text.empty() && text.back() == '\n')) lines.emplace_back();
    return lines;
}

// A screen offset (y down) turned `degrees` counter-clockwise as the eye sees it.
Vector2 TurnOnScreen(Vector2 offset, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    // With y down, a 90 degree turn takes (1, 0) to (0, -1), which is up on the screen.
    return {offset.x * c + offset.y * s, -offset.x * s + offset.y * c};
}

// Whether a span of pixels [from, to) misses a span of whole pixels entirely.
bool Misses(float from, float to, int visibleFrom, int visibleTo) {
    return to <= float(visibleFrom) || from >= float(visibleTo);
}

}  // namespace

std::unique_ptr<SdlPainter> SdlPainter::CreateOffscreen(int width, int height) {
    return SdlSurfacePainter::CreateOffscreen(width, height);
}

bool SdlPainter::SavePicture(const std::string& path, int channels) const {
    const std::vector<unsigned char> pixels = ReadPixels();
    // If ReadPixels returned nothing, the writer's size check logs it and reports failure.
    return channels == 4 ? SdlPngWriter::SaveRgba(pixels, width(), height(), path)
                         : SdlPngWriter::SaveRgb(pixels, width(), height(), path);
}

void SdlPainter::DrawText(const std::string& utf8, Vector2 center, Vector2 box, float degrees, float pixelSize,
                          Color color, TextAlign align) {
    const int fontSize = int(std::lround(pixelSize));
    if (utf8.empty() || color.a <= 0.f || fontSize <= 0) return;
    const std::vector<std::string> lines = SplitLines(utf8);
    const float lineSkip = text_->LineSkip(fontSize);
    if (lineSkip <= 0.f) return;  // no font
    // Alignments count row by row from the top left: 5 is column 2, row 1, the middle right.
    const int column = int(align) % 3, row = int(align) / 3;
    const float blockHeight = lineSkip * float(lines.size());
    // Measured from the box's top edge. A block taller than the box overhangs evenly when centred:
    // heights 20 and 30 give -5.
    float top = row == 0 ? 0.f : row == 1 ? (box.y - blockHeight) * 0.5f : box.y - blockHeight;
    // Upright lines are skipped by their rows alone (a line may be wider than its box).
    const PixelRect visible = VisibleArea();
    const bool upright = std::fmod(degrees, 360.f) == 0.f;
    for (const std::string& line : lines) {
        const float lineTop = center.y - box.y * 0.5f + top;
        if (upright && Misses(lineTop, lineTop + lineSkip, visible.top, visible.bottom)) {
            // A skipped line still takes its place, or the following lines would move up.
            top += lineSkip;
            continue;
        }
        const SdlTextCache::Glyphs glyphs = text_->TextLine(line, fontSize);
        if (glyphs.drawable()) {
            // The cached picture may have been rendered at another size: one made at 20 and wanted
            // at 30 is scaled by 1.5.
            const Vector2 drawn = glyphs.size * (float(fontSize) / float(glyphs.renderedSize));
            const float left = column == 0 ? 0.f : column == 1 ? (box.x - drawn.x) * 0.5f : box.x - drawn.x;
            // The line's centre relative to the box centre, before turning.
            const Vector2 offset{left + drawn.x * 0.5f - box.x * 0.5f, top + lineSkip * 0.5f - box.y * 0.5f};
            // The offset turns the line's position and DrawGlyphs turns the line itself, so
            // several lines turn together as one block.
            DrawGlyphs(glyphs, center + TurnOnScreen(offset, degrees), drawn, degrees, false, false, color);
        }
        top += lineSkip;
    }
}

void SdlPainter::DrawEmoji(const std::string& utf8, Vector2 center, Vector2 size, float degrees, Color tint,
                           bool flipX, bool flipY) {
    if (utf8.empty() || tint.a <= 0.f || size.x <= 0.f || size.y <= 0.f) return;
    // However it is turned, the glyph stays within half its box's diagonal of the centre.
    const float reach = std::hypot(size.x, size.y) * 0.5f;
    const PixelRect visible = VisibleArea();
    // A circle is tested instead of the turned box, so some emoji just outside still get drawn but
    // no visible one is lost.
    if (Misses(center.x - reach, center.x + reach, visible.left, visible.right) ||
        Misses(center.y - reach, center.y + reach, visible.top, visible.bottom))
        return;
    const SdlTextCache::Glyphs glyphs = text_->Emoji(utf8, size);
    // Zero sizes are refused here because the scale below divides by them.
    if (!glyphs.drawable() || glyphs.size.x <= 0.f || glyphs.size.y <= 0.f) return;
    // The glyph keeps its shape and fits inside the requested size.
    const float scale = std::min(size.x / glyphs.size.x, size.y / glyphs.size.y);
    DrawGlyphs(glyphs, center, glyphs.size * scale, degrees, flipX, flipY, tint);
}

Vector2 SdlPainter::MeasureText(const std::string& utf8, float pixelSize) const {
    // Rounded as in DrawText, so a measured text matches the drawn one.
    const int fontSize = int(std::lround(pixelSize));
    if (fontSize <= 0) return {0, 0};
    const std::vector<std::string> lines = SplitLines(utf8);
    float widest = 0.f, lineSkip = 0.f;
    for (const std::string& line : lines) {
        const Vector2 measured = text_->MeasureLine(line, fontSize);
        widest = std::max(widest, measured.x);
        // The last line's height is applied to every line; an empty text still measures as one
        // line.
        lineSkip = measured.y;
    }
    return {widest, lineSkip * float(lines.size())};
}

}  // namespace engine
