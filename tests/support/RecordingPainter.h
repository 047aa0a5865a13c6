/*
 * Each drawing call is turned into one PaintCall and appended to a public list, so the list's
 * order is the order of painting. Nothing is rasterised: sizes come from the constructor and text
 * measurements from simple arithmetic, which keeps results independent of fonts and screens. A
 * test paints through the engine::Painter interface, then reads the list directly or filters it by
 * kind. Depending on a constructor flag, a Clear either joins the list or empties it.
 */
#pragma once
// A painter that keeps a list of what it was asked to draw, for tests of draw order, placement and fills.
#include <string>
#include <vector>

#include "platform/render/Painter.h"

namespace testing_support {

// One flat record serves every kind of call; fields that a kind does not use keep their defaults,
// so check kind before reading the others.
struct PaintCall {
    enum Kind { Clear, Shape, ShapePart, Text, Emoji, Strip, Clip };
    // Fills only the fields that several kinds share; the painter's methods set the text, fill or
    // strip fields on the returned record before storing it.
    static PaintCall Make(Kind kind, engine::Color color = {}, engine::Vector2 center = {0, 0},
                          engine::Vector2 size = {0, 0}, float degrees = 0, bool flipX = false, bool flipY = false) {
        PaintCall call;
        call.kind = kind;
        call.color = color;
        call.center = center;
        call.size = size;
        call.degrees = degrees;
        call.flipX = flipX;
        call.flipY = flipY;
        return call;
    }
    Kind kind = Clear;
    engine::ShapeKind shape = engine::ShapeKind::Rectangle;
    engine::Color color;
    engine::Vector2 center{0, 0};
    engine::Vector2 size{0, 0};
    float degrees = 0;
    bool flipX = false;
    bool flipY = false;
    std::string text;
    float pixelSize = 0;
    engine::TextAlign align = engine::TextAlign::MiddleCenter;
    // Only FillShapePart sets the two fill fields, so -1 here means the record came from another
    // call.
    int fillMethod = -1;
    int fillOrigin = -1;
    float amount = 1;
    std::vector<engine::Vector2> points;
    std::vector<float> widths;
    std::vector<engine::Color> colors;
};

class RecordingPainter : public engine::Painter {
public:
    // With `recordClears` off, a Clear forgets the calls so far instead of being recorded: only the
    // last frame's painting is kept.
    explicit RecordingPainter(int width = 1280, int height = 720, bool recordClears = true)
        : width_(width), height_(height), recordClears_(recordClears) {}
    std::vector<PaintCall> calls;
    // Text is measured as this many pixels wide per byte and one font size high per line.
    float measureWidthPerChar = 0.5f;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Clear(engine::Color color) override {
        if (recordClears_) calls.push_back(PaintCall::Make(PaintCall::Clear, color));
        else calls.clear();
    }
    void FillShape(const engine::ShapeStyle& style, engine::Vector2 center, engine::Vector2 size, float degrees,
                   engine::Color color, bool flipX, bool flipY) override {
        PaintCall call = PaintCall::Make(PaintCall::Shape, color, center, size, degrees, flipX, flipY);
        // Only the kind is kept from the style, so tests cannot check its other settings through
        // the record.
        call.shape = style.kind;
        calls.push_back(call);
    }
    void FillShapePart(const engine::ShapeStyle& style, engine::Vector2 center, engine::Vector2 size, float degrees,
                       engine::Color color, int fillMethod, int fillOrigin, float amount) override {
        PaintCall call = PaintCall::Make(PaintCall::ShapePart, color, center, size, degrees);
        call.shape = style.kind;
        call.fillMethod = fillMethod;
        call.fillOrigin = fillOrigin;
        call.amount = amount;
        calls.push_back(call);
    }
    void DrawText(const std::string& utf8, engine::Vector2 center, engine::Vector2 box, float degrees,
                  float pixelSize, engine::Color color, engine::TextAlign align) override {
        PaintCall call = PaintCall::Make(PaintCall::Text, color, center, box, degrees);
        call.text = utf8;
        call.pixelSize = pixelSize;
        call.align = align;
        calls.push_back(call);
    }
    void DrawEmoji(const std::string& utf8, engine::Vector2 center, engine::Vector2 size, float degrees,
                   engine::Color tint, bool flipX, bool flipY) override {
        PaintCall call = PaintCall::Make(PaintCall::Emoji, tint, center, size, degrees, flipX, flipY);
        call.text = utf8;
        calls.push_back(call);
    }
    void DrawStrip(const std::vector<engine::Vector2>& points, const std::vector<float>& widths,
                   const std::vector<engine::Color>& colors) override {
        PaintCall call = PaintCall::Make(PaintCall::Strip);
        // The three lists are copied, so the record stays valid when the caller reuses or frees
        // its buffers.
        call.points = points;
        call.widths = widths;
        call.colors = colors;
        calls.push_back(call);
    }
    engine::Vector2 MeasureText(const std::string& utf8, float pixelSize) const override {
        // The width factor is multiplied by the font size: 4 bytes at size 20 give 0.5 * 20 * 4 =
        // 40 wide and 20 high. Bytes are counted, not characters, so an accented letter of two
        // UTF-8 bytes counts twice, and line breaks add no height.
        return {measureWidthPerChar * pixelSize * float(utf8.size()), pixelSize};
    }
    void SetClip(engine::Vector2 topLeft, engine::Vector2 size) override {
        // For a Clip record, center holds the top left corner, not the middle.
        calls.push_back(PaintCall::Make(PaintCall::Clip, {}, topLeft, size));
    }
    std::vector<unsigned char> ReadPixels() const override { return {}; }

    // Returns copies in painting order, but their indexes are not those in calls; to compare the
    // order of different kinds, read calls itself.
    std::vector<PaintCall> Of(PaintCall::Kind kind) const {
        std::vector<PaintCall> found;
        for (const auto& call : calls)
            if (call.kind == kind) found.push_back(call);
        return found;
    }

private:
    int width_, height_;
    bool recordClears_;
};

}  // namespace testing_support
