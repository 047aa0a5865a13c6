#pragma once
// Draws the world each frame: clears to the main camera's background, then paints every visible
// renderer back to front through Graphics::painter(). Does nothing when there is no painter.
#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/Renderer.h"

namespace engine {

class Camera;

class RenderSystem : public EngineSystem {
public:
    // Before the UI (order 100), which paints over the world.
    int order() const override { return 0; }
    void Render() override;
    void Reset() override;

    // Adds the system to the engine unless it is there already.
    static void Install();
    // The renderers this frame would draw, back to front.
    static std::vector<Renderer*> DrawOrder();
    // Clears and paints the world as the camera sees it (null camera: clears to black only).
    void DrawWorld(Painter& painter, const Camera* camera);

private:
    // Renderers whose Draw threw, so each is logged once.
    std::set<uint64_t> failedRenderers_;
};

}  // namespace engine
