#pragma once
namespace engine {
class Scene;
}

// The big-heads prototype's scene: the pitch seen from the side with a goal at each end, the ball,
// the player template, the sticks and scoreboards.
void BuildG033Scene(engine::Scene& scene);
