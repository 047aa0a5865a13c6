#pragma once
// Hooks the advertising service into the frame loop: runs the provider's frame step and delivers
// its queued events to the listeners, after the UI has routed this frame's taps.
#include "platform/core/EngineSystem.h"

namespace engine {

class AdvertsSystem : public EngineSystem {
public:
    // After the event system (-50), so a skip tapped this frame is seen this frame.
    int order() const override { return -40; }
    void BeginFrame() override;
    void Reset() override;
};

}  // namespace engine
