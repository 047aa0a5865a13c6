#pragma once
namespace engine {
class Scene;
}

// The ring pong's scene: the round field inside its ring, the ball, the paddle and goal templates,
// the seat buttons, scoreboards and the clock.
void BuildG007Scene(engine::Scene& scene);
