/*
 * Paints the world for a frame: visible renderers are gathered and sorted into a back-to-front
 * list, the painter is cleared, and each renderer then draws itself over the ones before. A
 * renderer that throws does not stop those after it, and its failure is remembered across frames
 * until Reset, which also restores the default sorting layers.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SortingLayers.h"

namespace engine {

void RenderSystem::Install() {
    if (!Engine::FindSystem<RenderSystem>()) Engine::AddSystem(std::make_shared<RenderSystem>());
}

std::vector<Renderer*> RenderSystem::DrawOrder() {
    struct Keyed {
        int rank;
        int order;
        uint64_t serial;
        Renderer* renderer;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(Renderer::all().size());
    for (Renderer* renderer : Renderer::all())
        if (renderer->isVisible())
            keyed.push_back({renderer->sortingLayerRank(), renderer->sortingOrder, renderer->creationSerial(), renderer});
    // std::sort is not stable, so the serial, different for each renderer, settles ties; without
    // it, renderers equal in layer and order could swap places between frames and flicker.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    });
    std::vector<Renderer*> ordered;
    ordered.reserve(keyed.size());
    for (const Keyed& entry : keyed) ordered.push_back(entry.renderer);
    return ordered;
}

void RenderSystem::DrawWorld(Painter& painter, const Camera* camera) {
    if (!camera) {
        painter.Clear(Color::black());
        return;
    }
    painter.Clear(camera->backgroundColor);
    const CameraView view = camera->ViewFor({float(painter.width()), float(painter.height())});
    for (Renderer* renderer : DrawOrder()) {
        try {
            renderer->Draw(painter, view);
        } catch (const std::exception& error) {
            // The insert succeeds just once per serial, which keeps a renderer that fails every
            // frame from flooding the log.
            if (failedRenderers_.insert(renderer->creationSerial()).second)
                Log::Error("Drawing " + renderer->name() + " failed: " + error.what());
        } catch (...) {
            if (failedRenderers_.insert(renderer->creationSerial()).second)
                Log::Error("Drawing " + renderer->name() + " failed");
        }
    }
}

void RenderSystem::Render() {
    Painter* painter = Graphics::painter();
    if (!painter) return;
    DrawWorld(*painter, Camera::main());
}

void RenderSystem::Reset() {
    failedRenderers_.clear();
    SortingLayers::ResetToDefault();
}

}  // namespace engine
