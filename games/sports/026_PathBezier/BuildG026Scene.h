#pragma once
namespace engine {
class Scene;
}

// The missiles' scene: the plane template on its coloured pad, five closed target routes, the target,
// its dotted line, the missile pool, the explosion and "+1", drifting clouds, the seat buttons,
// scoreboards, the clock and the Single counter.
void BuildG026Scene(engine::Scene& scene);
