#pragma once
namespace engine {
class Scene;
}

// The elimination shooter's scene: a dark arena with four walls just outside the view, boxes that stop
// bullets, the seat buttons and the controller with its ship and bullet templates.
void BuildG000Scene(engine::Scene& scene);
