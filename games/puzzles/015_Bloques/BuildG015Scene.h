#pragma once
namespace engine {
class Scene;
}

// The block puzzle's scene: the 10x10 board, the tray to its right with the 19 piece templates and
// the single block, the two line counters and the players' tabs.
void BuildG015Scene(engine::Scene& scene);
