#pragma once
namespace engine {
class Scene;
}

namespace NEjemplo {
// The example game's scene: the preamble, the controller with its seat buttons, scoreboards and clock.
void BuildEjemploScene(engine::Scene& scene);
}  // namespace NEjemplo
