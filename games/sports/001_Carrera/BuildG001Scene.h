#pragma once
namespace engine {
class Scene;
}

// The tap race's scene: the lanes across the screen, the finish line, the runner template, the seat
// buttons and the finish sound.
void BuildG001Scene(engine::Scene& scene);
