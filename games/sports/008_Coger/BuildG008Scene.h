#pragma once
namespace engine {
class Scene;
}

// The coin grab's scene: the table, the object at its centre with the six pictures, the hand
// template, the seat buttons, scoreboards and the coin sounds.
void BuildG008Scene(engine::Scene& scene);
