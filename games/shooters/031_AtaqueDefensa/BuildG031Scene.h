#pragma once
namespace engine {
class Scene;
}

// The lane game's scene: the 12 x 6 board in two halves, red's item bar and coin counter below it and
// blue's above it, the unit parents, the bullet and coin pools and the unit templates.
void BuildG031Scene(engine::Scene& scene);
