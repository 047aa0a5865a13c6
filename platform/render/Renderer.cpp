/*
 * Keeps the list of living renderers, which constructors and destructors maintain, and answers
 * where a renderer stands in the drawing order. Each renderer knows its own slot in the list, so
 * removal needs no search.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

// Never freed: renderers may outlive static teardown at program exit.
std::vector<Renderer*>& Registry() {
    static auto* registry = new std::vector<Renderer*>();
    return *registry;
}
uint64_t nextSerial = 1;

}  // namespace

Renderer::Renderer() : creationSerial_(nextSerial++), registryIndex_(Registry().size()) {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    auto& registry = Registry();
    Renderer* last = registry.back();
    // The last renderer moves into the freed slot, so list order is not creation order. If this
    // one is last, it overwrites itself and is then popped.
    registry[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    registry.pop_back();
}

int Renderer::sortingLayerRank() const {
    // Looks the name up again only when it or the layer table has changed.
    if (rankedTableVersion_ != SortingLayers::version() || rankedName_ != sortingLayerName) {
        rank_ = SortingLayers::RankOf(sortingLayerName);
        rankedName_ = sortingLayerName;
        rankedTableVersion_ = SortingLayers::version();
    }
    return rank_;
}

bool Renderer::isVisible() const {
    return enabled() && !isPendingDestroy() && gameObject().activeInHierarchy() && !gameObject().isPendingDestroy();
}

const std::vector<Renderer*>& Renderer::all() { return Registry(); }

}  // namespace engine
