#pragma once
// The moving picture of the demo scene: steered by an on-screen stick while it is held, circling
// on its own otherwise, leaving a trail behind.
#include "platform/core/Component.h"
#include "platform/ui/Joystick.h"

namespace engine {

class DemoPilot : public Component {
public:
    Ref<Joystick> stick;
    // World units per second under the stick.
    float speed = 4.f;
    // The idle circle: centre, radius and degrees per second.
    Vector2 orbitCenter{0, -1.9f};
    float orbitRadius = 1.8f;
    float orbitSpeed = 90.f;

    // Puts the pilot back on its circle at the starting angle.
    void Restart();
    void Update() override;

private:
    float angle_ = 0;
};

}  // namespace engine
