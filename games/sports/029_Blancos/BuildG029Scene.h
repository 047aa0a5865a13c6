#pragma once
namespace engine {
class Scene;
}

// The crossbows' scene: the crossbows' route along the left edge and the target's along the right,
// three obstacles between them, the crossbow, arrow and "+1" templates, the arrow pool, the seat
// buttons, scoreboards, the clock and the Single counter.
void BuildG029Scene(engine::Scene& scene);
