#pragma once
namespace engine {
class Scene;
}

// The one-button football's scene: the round field with its six goals beside the six seats and the
// pieces that close an unused goal, the ball, the figure template, the seats, scoreboards and clock.
void BuildG006Scene(engine::Scene& scene);
