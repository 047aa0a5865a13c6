/*
 * Looks outlines up in a hash map and has ShapeMesh build those not found. The key is filled in
 * only with what matters for the kind of shape, so shapes that would be cut alike share an entry,
 * while polygons bypass the map.
 */
#include "platform/render/OutlineCache.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/render/ShapeMesh.h"

namespace engine {

size_t OutlineCache::KeyHash::operator()(const Key& k) const {
    size_t h = size_t(k.kind);
    h = h * 1000003u ^ k.cornerRadiusBits;
    h = h * 1000003u ^ size_t(uint32_t(k.width));
    h = h * 1000003u ^ size_t(uint32_t(k.height));
    return h;
}

const std::vector<Vector2>& OutlineCache::Outline(const ShapeStyle& style, Vector2 pixelSize) {
    // Polygons hold their own points and straight shapes do not depend on size: nothing to cut.
    if (style.kind == ShapeKind::Polygon) {
        polygon_ = style.points;
        return polygon_;
    }
    Key key{style.kind, 0, 0, 0};
    const int width = int(std::lround(std::clamp(pixelSize.x, 1.f, 1e6f)));
    const int height = int(std::lround(std::clamp(pixelSize.y, 1.f, 1e6f)));
    if (style.kind == ShapeKind::RoundedRectangle) {
        key.cornerRadiusBits = std::bit_cast<uint32_t>(style.cornerRadius);
        key.width = width;
        key.height = height;
    } else if (style.kind == ShapeKind::Circle) {
        // Circles of 30 x 50 and 50 x 20 both get key 50 and share the outline built for 50 x 50.
        key.width = std::max(width, height);  // only how finely the curve is cut depends on size
    }
    auto found = outlines_.find(key);
    if (found != outlines_.end()) return found->second;
    // Emptied before the insert, so the new outline survives; references returned earlier end
    // here.
    if (outlines_.size() >= kMostOutlines) outlines_.clear();
    const Vector2 builtSize = style.kind == ShapeKind::Circle ? Vector2(float(key.width), float(key.width))
                                                               : Vector2(float(width), float(height));
    return outlines_.emplace(key, ShapeMesh::Outline(style, builtSize)).first->second;
}

}  // namespace engine
