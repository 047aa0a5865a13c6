#pragma once
namespace engine {
class Scene;
}

// The platform shooter's scene: an arena wider and taller than the screen with a floor and platforms
// for fighters the right way up, a ceiling and mirrored platforms for those upside down, crates and
// walls the bots turn from or jump over, the sticks, the bullet pool and the fighter template.
void BuildG040Scene(engine::Scene& scene);
