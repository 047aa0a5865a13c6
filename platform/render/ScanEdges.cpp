#include "platform/render/ScanEdges.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScanEdges::Clear() {
    edges_.clear();
    bounds_ = {};
    any_ = false;
    outlines_ = 0;
    twoSided_ = false;
    firstUpEdge_ = 0;
}

void ScanEdges::AddOutline(const Vector2* points, size_t count) {
    if (count < 3) return;
    ++outlines_;
    // Going round, the outline turns between down and up the screen exactly twice when every row
    // crosses it twice.
    int turns = 0, lastDirection = 0, firstDirection = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 a = points[i], b = points[i + 1 == count ? 0 : i + 1];
        AddEdge(a, b);
        const int direction = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
        if (direction == 0) continue;
        if (firstDirection == 0) firstDirection = direction;
        else if (direction != lastDirection) ++turns;
        lastDirection = direction;
    }
    if (lastDirection != firstDirection) ++turns;
    twoSided_ = outlines_ == 1 && turns == 2;
}

void ScanEdges::AddEdge(Vector2 a, Vector2 b) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    const int winding = b.y > a.y ? 1 : -1;
    if (b.y < a.y) std::swap(a, b);
    // Rows whose centre (row + 0.5) lies in [a.y, b.y); a level edge crosses none.
    const float firstRowF = std::ceil(a.y - 0.5f), endRowF = std::ceil(b.y - 0.5f);
    if (!(endRowF > firstRowF)) return;
    // Far outside any picture: clamp so the row numbers stay integers.
    constexpr float kFar = 1 << 24;
    const int firstRow = int(std::clamp(firstRowF, -kFar, kFar)), endRow = int(std::clamp(endRowF, -kFar, kFar));
    edges_.push_back({a.x, a.y, (b.x - a.x) / (b.y - a.y), firstRow, endRow, winding});
    const float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
    if (!any_) {
        bounds_ = {0, firstRow, 0, endRow};
        minX_ = lo;
        maxX_ = hi;
        any_ = true;
    } else {
        bounds_.top = std::min(bounds_.top, firstRow);
        bounds_.bottom = std::max(bounds_.bottom, endRow);
        minX_ = std::min(minX_, lo);
        maxX_ = std::max(maxX_, hi);
    }
}

void ScanEdges::Finish() {
    if (!any_) {
        bounds_ = {};
        return;
    }
    constexpr float kFar = 1 << 24;
    bounds_.left = int(std::clamp(std::ceil(minX_ - 0.5f), -kFar, kFar));
    bounds_.right = int(std::clamp(std::ceil(maxX_ - 0.5f), -kFar, kFar)) + 1;
    if (twoSided_) {
        // Going round, the edges down the screen come one after another in row order, then those going
        // up in reverse row order: start at the first edge going down and turn the rest round.
        const size_t n = edges_.size();
        size_t start = 0;
        while (start < n && !(edges_[start].winding > 0 && edges_[(start + n - 1) % n].winding < 0)) ++start;
        if (start == n) {
            twoSided_ = false;
        } else {
            std::rotate(edges_.begin(), edges_.begin() + long(start), edges_.end());
            const auto up = std::find_if(edges_.begin(), edges_.end(), [](const Edge& e) { return e.winding < 0; });
            std::reverse(up, edges_.end());
            firstUpEdge_ = size_t(up - edges_.begin());
            return;
        }
    }
    if (edges_.size() > 2)
        std::sort(edges_.begin(), edges_.end(), [](const Edge& p, const Edge& q) { return p.firstRow < q.firstRow; });
}

}  // namespace engine
