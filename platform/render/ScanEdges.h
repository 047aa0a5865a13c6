#pragma once
// The edges of one or more closed outlines in screen pixels, ready to be filled row by row.
// A pixel is inside when its centre is, by the non-zero rule, so outlines of either winding,
// concave ones and touching triangles fill without gaps or pixels drawn twice.
#include <cstdint>
#include <vector>

#include "platform/core/Types.h"
#include "platform/render/PixelImage.h"

namespace engine {

class ScanEdges {
public:
    struct Edge {
        float x0, y0;   // the upper end
        float dxdy;     // x step per pixel row
        int firstRow;   // rows whose centres the edge crosses: [firstRow, endRow)
        int endRow;
        int winding;    // +1 going down the screen, -1 going up
        float XAt(float y) const { return x0 + (y - y0) * dxdy; }
    };

    void Clear();
    // Adds a closed outline: the last point joins the first.
    void AddOutline(const Vector2* points, size_t count);
    // Edges sorted by first row; call after the last outline.
    void Finish();

    const std::vector<Edge>& edges() const { return edges_; }
    // The rows and columns the outlines may touch (empty when nothing is inside).
    PixelRect bounds() const { return bounds_; }
    // One outline that every row crosses exactly twice (convex shapes, for one): after Finish the
    // edges going down come first, then those going up, each run in row order.
    bool twoSided() const { return twoSided_; }
    size_t firstUpEdge() const { return firstUpEdge_; }

private:
    void AddEdge(Vector2 a, Vector2 b);

    std::vector<Edge> edges_;
    PixelRect bounds_;
    float minX_ = 0, maxX_ = 0;
    bool any_ = false;
    int outlines_ = 0;
    bool twoSided_ = false;
    size_t firstUpEdge_ = 0;
};

}  // namespace engine
