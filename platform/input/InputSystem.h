#pragma once
// Hooks the input state into the frame loop: injected events become this frame's touches and keys.
#include "platform/core/EngineSystem.h"

namespace engine {

class InputSystem : public EngineSystem {
public:
    int order() const override { return -100; }
    void BeginFrame() override;
    void Reset() override;
    // Adds the system to the frame loop once.
    static void Install();
};

}  // namespace engine
