#pragma once
namespace engine {
class Scene;
}

// The circuit race's scene: an oval track with its walls, twelve checkpoints from the finish line
// round the track, the starting boxes, the car template, the sticks and scoreboards.
void BuildG009Scene(engine::Scene& scene);
