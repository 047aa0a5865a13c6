#pragma once
namespace engine {
class Scene;
}

// The battlefield prototype's scene: the player template with his board, the two strips of squad
// buttons, the squad button and troop templates, and the view.
void BuildG037Scene(engine::Scene& scene);
