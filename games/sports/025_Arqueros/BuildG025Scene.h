#pragma once
namespace engine {
class Scene;
}

// The archers' scene: six rails (three low, three high for the upside-down row), the archer and arrow
// templates, the arrow pool, the seat sticks, scoreboards and the clock.
void BuildG025Scene(engine::Scene& scene);
