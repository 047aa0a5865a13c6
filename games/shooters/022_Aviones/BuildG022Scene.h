#pragma once
namespace engine {
class Scene;
}

// The plane flight's scene: a sky with a strip of ground and a ceiling just inside the view, the seat
// buttons and scoreboards, and the controller with its plane template.
void BuildG022Scene(engine::Scene& scene);
