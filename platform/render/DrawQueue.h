#pragma once
// Drawing held back until the frame is finished, then done in horizontal bands on several threads.
// Each band draws every call that reaches it, in the order asked, so the picture is the same as
// drawing on one thread.
#include <memory>
#include <vector>

#include "platform/render/BandWorkers.h"
#include "platform/render/PixelCanvas.h"
#include "platform/render/ScanEdges.h"

namespace engine {

class DrawQueue {
public:
    // `threads` counts the caller; 1 draws everything on the thread that finishes the frame.
    DrawQueue(PixelCanvas canvas, int threads);

    const PixelCanvas& canvas() const { return canvas_; }
    // Draws what is queued, then moves to other pixels.
    void Retarget(PixelCanvas canvas);

    // What a shape's outline was built from; the same key in the same place of the next frame's fills
    // stands for the same edges.
    struct ShapeKey {
        int kind = -1;
        uint32_t cornerRadiusBits = 0;
        Vector2 center{0, 0};
        Vector2 size{0, 0};
        float degrees = 0;
        bool flipX = false;
        bool flipY = false;
        bool operator==(const ShapeKey&) const = default;
    };
    // The outlines of the next Fill: cleared, ready to be added to.
    ScanEdges& NextShape();
    // The same for a shape built from `key`: when the fill in this place last frame had the same key,
    // its finished edges are kept (true: nothing to add); otherwise as NextShape (false).
    bool KeepsNextShape(const ShapeKey& key);
    // The shape NextShape or KeepsNextShape handed out last.
    ScanEdges& CurrentShape() { return shapes_[shapesUsed_]; }
    void Fill(Color color, PixelRect area);
    void FillRect(PixelRect rect, Color color, PixelRect area);
    void FillGradientTriangle(const Vector2 corners[3], const Color colors[3], PixelRect area);
    // The picture must stay unchanged until Finish.
    void DrawImage(const PixelImage& image, const PixelCanvas::Placement& placement, Color tint, bool smooth,
                   PixelRect area);
    // Every pixel set to this value as it is; what was queued before can no longer be seen and is dropped.
    void Clear(uint32_t pixel);
    // Draws everything queued.
    void Finish();
    // Drops what is queued undrawn.
    void Discard();
    bool pending() const { return !commands_.empty(); }
    // The threads bands are drawn on, for other work cut the same way.
    BandWorkers& workers() { return *workers_; }

private:
    enum class Kind { Clear, Fill, FillRect, Gradient, Image };
    struct Command {
        Kind kind;
        PixelRect area;  // what it may touch, inside the clip
        Color color;
        size_t shape = 0;  // Fill: index in shapes_
        PixelRect rect;
        Vector2 corners[3];
        Color colors[3];
        const PixelImage* image = nullptr;
        PixelCanvas::Placement placement;
        bool smooth = false;
        uint32_t pixel = 0;
    };
    void Draw(const Command& command, PixelRect band) const;
    void Add(const Command& command);
    int BandOfRow(int row) const;
    PixelRect BandRows(int band) const;

    PixelCanvas canvas_;
    std::unique_ptr<BandWorkers> workers_;
    std::vector<Command> commands_;
    // The picture is cut into bands of rows; each band keeps the commands that reach it, in order.
    int bands_ = 1;
    std::vector<std::vector<uint32_t>> bandCommands_;
    // Outlines are kept between frames so their storage is reused, and with them what each was built
    // from, so an outline that did not move is not built again.
    std::vector<ScanEdges> shapes_;
    std::vector<ShapeKey> shapeKeys_;
    std::vector<bool> shapeFinished_;
    size_t shapesUsed_ = 0;
};

}  // namespace engine
