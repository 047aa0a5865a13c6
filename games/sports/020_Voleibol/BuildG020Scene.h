#pragma once
namespace engine {
class Scene;
}

// The volleyball prototype's scene: the court with its net and walls, the ball, the player template
// and the sticks.
void BuildG020Scene(engine::Scene& scene);
