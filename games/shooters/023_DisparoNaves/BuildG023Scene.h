#pragma once
namespace engine {
class Scene;
}

// The spinning ship battle's scene: a starry band the ships wrap round in, floating rocks, the three
// pick-ups, the shot and explosion pools, the seat buttons, scoreboards and the clock.
void BuildG023Scene(engine::Scene& scene);
