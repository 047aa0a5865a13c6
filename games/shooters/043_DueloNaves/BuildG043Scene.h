#pragma once
namespace engine {
class Scene;
}

// The joystick dogfight's scene: a starry band drifting left, the ships, bullets, power-ups and sticks.
void BuildG043Scene(engine::Scene& scene);
