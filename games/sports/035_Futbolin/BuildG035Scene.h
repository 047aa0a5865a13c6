#pragma once
namespace engine {
class Scene;
}

// The table football's scene: the table with its walls and goals, the rods' bars, the ball, the
// templates of the rods, figures and rod-end markers, the score and the clock.
void BuildG035Scene(engine::Scene& scene);
