#pragma once
namespace engine {
class Scene;
}

// The stacking game's scene: the table at the right edge, the waiting and launch lines, the block
// templates, the two block counters and the players' tabs.
void BuildG028Scene(engine::Scene& scene);
