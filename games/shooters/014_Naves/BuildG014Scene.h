#pragma once
namespace engine {
class Scene;
}

// The kill race's scene: a sliding star field, the ships in a column at the left, enemies from the right.
void BuildG014Scene(engine::Scene& scene);
