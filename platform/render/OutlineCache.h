#pragma once
// Shape outlines in unit space, built once per shape and drawn size instead of every frame:
// curves are cut according to their size in pixels, so the size (to the pixel) is part of the key.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Types.h"
#include "platform/render/Painter.h"

namespace engine {

class OutlineCache {
public:
    // The outline ShapeMesh::Outline gives for this style at about this size in pixels. The reference
    // stays valid until the next call.
    const std::vector<Vector2>& Outline(const ShapeStyle& style, Vector2 pixelSize);
    size_t size() const { return outlines_.size(); }

private:
    struct Key {
        ShapeKind kind;
        uint32_t cornerRadiusBits;
        int width;
        int height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    // More than this many sizes at once (something growing smoothly) and the cache starts over.
    static constexpr size_t kMostOutlines = 4096;

    std::unordered_map<Key, std::vector<Vector2>, KeyHash> outlines_;
    std::vector<Vector2> polygon_;
};

}  // namespace engine
