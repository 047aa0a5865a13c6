#pragma once
// Hooks the physics worlds into the frame loop: each fixed step steps every live world.
#include "platform/core/EngineSystem.h"

namespace engine {

class PhysicsSystem : public EngineSystem {
public:
    void FixedStep() override;
    void SceneUnloading(Scene& scene) override;
    void Reset() override;
};

}  // namespace engine
