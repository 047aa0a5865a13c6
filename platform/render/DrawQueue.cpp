/*
 * Records drawing calls as commands and later plays them back band by band on the workers. Each
 * call is clipped to its area and the canvas, dropped if nothing remains, and listed by Add under
 * the bands its rows touch. Finish hands the bands to BandWorkers and then empties the lists.
 * Outlines live apart from the commands in numbered places, which start again from 0 after Finish,
 * Discard or Clear while their edges and keys stay for reuse.
 */
#include "platform/render/DrawQueue.h"

#include <algorithm>

namespace engine {
namespace {

// Bands per thread: enough that a thread held up elsewhere leaves work for the others.
constexpr int kBandsPerThread = 4;
// Bands thinner than this cost more in handing out than they save.
constexpr int kFewestRowsPerBand = 16;

// Needs at least one point. Right and bottom are exclusive: x from 2.3 to 5.6 gives 2 to 7.
PixelRect BoundsOf(const Vector2* points, int count) {
    float left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    // Clamped first, since converting a float outside the range of int is undefined.
    auto whole = [](float at) { return int(std::clamp(at, -1e8f, 1e8f)); };
    return {whole(std::floor(left)), whole(std::floor(top)), whole(std::ceil(right)) + 1, whole(std::ceil(bottom)) + 1};
}

}  // namespace

DrawQueue::DrawQueue(PixelCanvas canvas, int threads) : workers_(std::make_unique<BandWorkers>(std::max(threads, 1))) {
    Retarget(canvas);
}

void DrawQueue::Retarget(PixelCanvas canvas) {
    // Queued commands were clipped and sorted into bands for the old canvas, so they must be drawn
    // before it is replaced.
    Finish();
    canvas_ = canvas;
    // With 4 threads, 720 rows give min(16, 45) = 16 bands and 100 rows give min(16, 6) = 6. Under
    // 16 rows the division gives 0, raised to 1.
    bands_ = workers_->threads() == 1
                 ? 1
                 : std::clamp(std::min(workers_->threads() * kBandsPerThread, canvas_.height() / kFewestRowsPerBand), 1,
                              1 << 10);
    bandCommands_.assign(size_t(bands_), {});
}

PixelRect DrawQueue::BandRows(int band) const {
    const int height = canvas_.height();
    // One band's end is computed exactly as the next one's start, so rounding leaves neither gap
    // nor overlap: 100 rows in 6 bands start at 0, 16, 33, 50, 66 and 83. The product is 64-bit so
    // that it cannot overflow.
    return {0, int(int64_t(height) * band / bands_), canvas_.width(), int(int64_t(height) * (band + 1) / bands_)};
}

int DrawQueue::BandOfRow(int row) const {
    // Only a first guess, because band starts are rounded down. For row 16 of 100 with 6 bands it
    // gives 96 / 100 = 0, yet band 1 starts at row 16, so the loops below step to the right band.
    int band = std::clamp(int(int64_t(row) * bands_ / std::max(canvas_.height(), 1)), 0, bands_ - 1);
    while (band + 1 < bands_ && BandRows(band + 1).top <= row) ++band;
    while (band > 0 && BandRows(band).top > row) --band;
    return band;
}

void DrawQueue::Add(const Command& command) {
    const uint32_t index = uint32_t(commands_.size());
    commands_.push_back(command);
    // The bottom row is exclusive, hence the - 1. Indices are appended in rising order, which
    // keeps the calls in order within a band.
    const int last = BandOfRow(command.area.bottom - 1);
    for (int band = BandOfRow(command.area.top); band <= last; ++band) bandCommands_[size_t(band)].push_back(index);
}

ScanEdges& DrawQueue::NextShape() {
    // Growing the list may move the outlines, so a reference from an earlier call should not be
    // held across this one.
    if (shapesUsed_ == shapes_.size()) {
        shapes_.emplace_back();
        shapeKeys_.emplace_back();
        shapeFinished_.push_back(false);
    }
    ScanEdges& shape = shapes_[shapesUsed_];
    shape.Clear();
    // The default key and the cleared flag stop KeepsNextShape from matching an outline built
    // without a key.
    shapeKeys_[shapesUsed_] = ShapeKey{};
    shapeFinished_[shapesUsed_] = false;
    return shape;
}

bool DrawQueue::KeepsNextShape(const ShapeKey& key) {
    // The place must hold finished edges as well as an equal key, since an outline started but
    // never filled may be incomplete.
    if (shapesUsed_ < shapes_.size() && shapeFinished_[shapesUsed_] && shapeKeys_[shapesUsed_] == key) return true;
    NextShape();
    shapeKeys_[shapesUsed_] = key;
    return false;
}

void DrawQueue::Fill(Color color, PixelRect area) {
    // The shape is the one NextShape or KeepsNextShape handed out last.
    ScanEdges& shape = shapes_[shapesUsed_];
    // Finished here on the queuing thread, so the bands only read the edges. A kept outline is
    // already finished and skips this.
    if (!shapeFinished_[shapesUsed_]) shape.Finish();
    shapeFinished_[shapesUsed_] = true;
    const PixelRect reach = shape.bounds().Intersect(area).Intersect(canvas_.whole());
    // Returning before shapesUsed_ advances leaves the place free for the next shape.
    if (reach.empty() || color.aByte() == 0) return;
    Command command{};
    command.kind = Kind::Fill;
    command.area = reach;
    command.color = color;
    // Taking the place protects its edges from the next NextShape until the command is drawn or
    // dropped.
    command.shape = shapesUsed_++;
    Add(command);
}

void DrawQueue::FillRect(PixelRect rect, Color color, PixelRect area) {
    const PixelRect reach = rect.Intersect(area).Intersect(canvas_.whole());
    if (reach.empty() || color.aByte() == 0) return;
    Command command{};
    command.kind = Kind::FillRect;
    command.area = reach;
    // The whole rectangle is kept beside its clipped reach; the clip is passed separately when
    // drawing.
    command.rect = rect;
    command.color = color;
    Add(command);
}

void DrawQueue::FillGradientTriangle(const Vector2 corners[3], const Color colors[3], PixelRect area) {
    const PixelRect reach = BoundsOf(corners, 3).Intersect(area).Intersect(canvas_.whole());
    if (reach.empty()) return;
    Command command{};
    command.kind = Kind::Gradient;
    command.area = reach;
    std::copy_n(corners, 3, command.corners);
    std::copy_n(colors, 3, command.colors);
    Add(command);
}

void DrawQueue::DrawImage(const PixelImage& image, const PixelCanvas::Placement& placement, Color tint, bool smooth,
                          PixelRect area) {
    if (image.empty() || tint.aByte() == 0) return;
    // A picture turned the same way frame after frame is turned once and then copied.
    PixelCanvas::Placement copyAt;
    if (!smooth && !PixelCanvas::Unturned(placement)) {
        if (const PixelImage* copy = PixelCanvas::TurnedCopyFor(image, placement, canvas_.layout(), copyAt)) {
            // The command then points at the copy instead of the picture passed in.
            DrawImage(*copy, copyAt, tint, false, area);
            return;
        }
    }
    const float w = float(image.width), h = float(image.height);
    // The corners run round the picture from its origin along both axes, so the bounds also hold
    // for turned or mirrored pictures.
    const Vector2 corners[4] = {placement.origin, placement.origin + placement.axisU * w,
                                placement.origin + placement.axisU * w + placement.axisV * h,
                                placement.origin + placement.axisV * h};
    const PixelRect reach = BoundsOf(corners, 4).Intersect(area).Intersect(canvas_.whole());
    if (reach.empty()) return;
    Command command{};
    command.kind = Kind::Image;
    command.area = reach;
    command.image = &image;
    command.placement = placement;
    command.color = tint;
    command.smooth = smooth;
    Add(command);
}

void DrawQueue::Clear(uint32_t pixel) {
    commands_.clear();
    for (auto& band : bandCommands_) band.clear();
    // Shape places count from 0 again, so the first fill after a clear is compared with the first
    // one of the frame before.
    shapesUsed_ = 0;
    Command command{};
    command.kind = Kind::Clear;
    command.area = canvas_.whole();
    command.pixel = pixel;
    Add(command);
}

void DrawQueue::Draw(const Command& command, PixelRect band) const {
    // Cutting to the band's rows keeps two threads from writing the same pixel when a command
    // spans several bands.
    const PixelRect area = command.area.Intersect(band);
    if (area.empty()) return;
    switch (command.kind) {
        case Kind::Clear:
            for (int y = area.top; y < area.bottom; ++y)
                std::fill(canvas_.row(y) + area.left, canvas_.row(y) + area.right, command.pixel);
            break;
        case Kind::Fill:
            canvas_.Fill(shapes_[command.shape], command.color, area);
            break;
        case Kind::FillRect:
            canvas_.FillRect(command.rect, command.color, area);
            break;
        case Kind::Gradient:
            canvas_.FillGradientTriangle(command.corners, command.colors, area);
            break;
        case Kind::Image:
            canvas_.DrawImage(*command.image, command.placement, command.color, command.smooth, area);
            break;
    }
}

void DrawQueue::Discard() {
    commands_.clear();
    for (auto& band : bandCommands_) band.clear();
    shapesUsed_ = 0;
}

void DrawQueue::Finish() {
    if (commands_.empty()) return;
    // Run returns only after the last band is drawn, so the lists can be read without locks here
    // and emptied right after.
    workers_->Run(bands_, [&](int band) {
        const PixelRect rows = BandRows(band);
        for (uint32_t index : bandCommands_[size_t(band)]) Draw(commands_[index], rows);
    });
    commands_.clear();
    for (auto& band : bandCommands_) band.clear();
    shapesUsed_ = 0;
}

}  // namespace engine
