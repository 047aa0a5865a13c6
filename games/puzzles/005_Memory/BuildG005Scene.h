#pragma once
namespace engine {
class Scene;
}

// The memory pairs' scene: the holder of the grid, the piece template with its turning animations, the
// found-pair display and the players' tabs.
void BuildG005Scene(engine::Scene& scene);
