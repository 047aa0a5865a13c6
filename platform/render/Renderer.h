#pragma once
// Base of everything drawn in the world (sprites, text, trails, lines, backgrounds):
// its place in the drawing order and how it paints itself for a camera.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/Copyable.h"
#include "platform/core/NameId.h"
#include "platform/render/CameraView.h"
#include "platform/render/Painter.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // Drawn back to front by sorting layer (see SortingLayers), then order, then creation.
    SortingLayerName sortingLayerName;
    int sortingOrder = 0;

    // World-space box around what is drawn (rotation included).
    virtual Bounds bounds() const = 0;
    // Paints this renderer; called by the render system with the drawing camera.
    virtual void Draw(Painter& painter, const CameraView& view) const = 0;

    // Rank of the sorting layer in the current table (unknown names rank as "Default").
    int sortingLayerRank() const;
    // Increases with every renderer made; ties in the drawing order go to the older one first.
    uint64_t creationSerial() const { return creationSerial_; }
    // Enabled, on an active object that is not being destroyed.
    bool isVisible() const;

    // Every renderer alive, in no particular order; valid only within one call.
    static const std::vector<Renderer*>& all();

protected:
    // The drawing order settings every kind shares, for the kinds' CopyTo.
    void CopyRendererSettings(Renderer& to) const {
        to.sortingLayerName = sortingLayerName;
        to.sortingOrder = sortingOrder;
    }

private:
    uint64_t creationSerial_;
    size_t registryIndex_;
    mutable SortingLayerName rankedName_;
    mutable uint64_t rankedTableVersion_ = 0;
    mutable int rank_ = 0;
};

}  // namespace engine
