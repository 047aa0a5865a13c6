#pragma once
namespace engine {
class Scene;
}

// The cup shell game's scene: the row of six cups with their balls, the players' pointers, their
// buttons and scoreboards, the guessing countdowns and the round counter.
void BuildG024Scene(engine::Scene& scene);
