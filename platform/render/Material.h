#pragma once
// How a renderer maps its picture: the offset and repeat count of the main texture, in picture widths.
#include "platform/core/Types.h"

namespace engine {

struct Material {
    // Moving this by 1 along x shifts the picture by one whole repetition.
    Vector2 mainTextureOffset{0, 0};
    // How many times the picture repeats across the renderer.
    Vector2 mainTextureScale{1, 1};
};

}  // namespace engine
