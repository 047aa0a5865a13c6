/*
 * Stands in for a real painter by appending a PaintCall to one public list for each draw or clip
 * request, in the order they arrive. Nothing is rasterised. A test paints through the Painter
 * interface, then reads the list directly or picks one kind out of it with Of. Clear empties the
 * list, so it holds what came after the last Clear.
 */
#pragma once
// A painter that keeps a list of what it was asked to draw, for UI tests that check painting.
#include <string>
#include <vector>

#include "platform/render/Painter.h"

namespace ui_test {

// One flat record serves all kinds. A field that a call does not supply keeps its default, so
// check kind before reading the rest.
struct PaintCall {
    enum class Kind { Shape, ShapePart, Text, Emoji, Strip, Clip };
    Kind kind = Kind::Shape;
    engine::ShapeKind shape = engine::ShapeKind::Rectangle;
    // For a Clip this holds the top-left corner, not a centre.
    engine::Vector2 center{0, 0};
    engine::Vector2 size{0, 0};
    float degrees = 0;
    engine::Color color;
    std::string text;
    float pixelSize = 0;
    engine::TextAlign align = engine::TextAlign::UpperLeft;
    // Only FillShapePart writes the fill fields; -1 marks a record that has no fill.
    int fillMethod = -1;
    int fillOrigin = -1;
    float amount = 1;
    bool flipY = false;
};

class RecordingPainter : public engine::Painter {
public:
    RecordingPainter(int width, int height) : width_(width), height_(height) {}
    std::vector<PaintCall> calls;

    int width() const override { return width_; }
    int height() const override { return height_; }
    // The colour is not kept, and clip records are dropped along with the draws.
    void Clear(engine::Color) override { calls.clear(); }
    void FillShape(const engine::ShapeStyle& style, engine::Vector2 center, engine::Vector2 size, float degrees,
                   engine::Color color, bool, bool flipY) override {
        PaintCall c;
        c.kind = PaintCall::Kind::Shape;
        // Of the style only the kind is kept, so its other settings cannot be checked from a
        // record.
        c.shape = style.kind;
        c.center = center;
        c.size = size;
        c.degrees = degrees;
        c.color = color;
        c.flipY = flipY;
        calls.push_back(c);
    }
    void FillShapePart(const engine::ShapeStyle& style, engine::Vector2 center, engine::Vector2 size, float degrees,
                       engine::Color color, int fillMethod, int fillOrigin, float amount) override {
        PaintCall c;
        c.kind = PaintCall::Kind::ShapePart;
        c.shape = style.kind;
        c.center = center;
        c.size = size;
        c.degrees = degrees;
        c.color = color;
        c.fillMethod = fillMethod;
        c.fillOrigin = fillOrigin;
        c.amount = amount;
        calls.push_back(c);
    }
    void DrawText(const std::string& utf8, engine::Vector2 center, engine::Vector2 box, float degrees, float pixelSize,
                  engine::Color color, engine::TextAlign align) override {
        PaintCall c;
        c.kind = PaintCall::Kind::Text;
        c.text = utf8;
        c.center = center;
        c.size = box;
        c.degrees = degrees;
        c.pixelSize = pixelSize;
        c.color = color;
        c.align = align;
        calls.push_back(c);
    }
    void DrawEmoji(const std::string& utf8, engine::Vector2 center, engine::Vector2 size, float degrees,
                   engine::Color tint, bool, bool) override {
        PaintCall c;
        c.kind = PaintCall::Kind::Emoji;
        c.text = utf8;
        c.center = center;
        c.size = size;
        c.degrees = degrees;
        c.color = tint;
        calls.push_back(c);
    }
    void DrawStrip(const std::vector<engine::Vector2>&, const std::vector<float>&,
                   const std::vector<engine::Color>&) override {
        // Only the fact and order of a strip are recorded; its points and other data are dropped.
        PaintCall c;
        c.kind = PaintCall::Kind::Strip;
        calls.push_back(c);
    }
    engine::Vector2 MeasureText(const std::string& utf8, float pixelSize) const override {
        // A fixed measure that needs no font: half the pixel size per byte, on one line. "abcd" at
        // 20 measures 40x20. Bytes are counted, not characters, so a two-byte UTF-8 letter counts
        // twice, and empty text has width 0 but full height.
        return {0.5f * pixelSize * float(utf8.size()), pixelSize};
    }
    void SetClip(engine::Vector2 topLeft, engine::Vector2 size) override {
        // The clip is noted but not applied: later draws outside it are still recorded whole.
        PaintCall c;
        c.kind = PaintCall::Kind::Clip;
        c.center = topLeft;
        c.size = size;
        calls.push_back(c);
    }
    std::vector<unsigned char> ReadPixels() const override { return {}; }

    // Returns copies in call order, which stay valid when calls is cleared or grows; empty if
    // there are none of that kind.
    std::vector<PaintCall> Of(PaintCall::Kind kind) const {
        std::vector<PaintCall> found;
        for (const auto& c : calls)
            if (c.kind == kind) found.push_back(c);
        return found;
    }

private:
    int width_, height_;
};

}  // namespace ui_test
