#pragma once
namespace engine {
class Scene;
}

// The famous-person game's scene: the background in the colour of the player on turn, the two letter
// panels (the upper one facing the far side), the clue strip between them, the lives, the name
// counter, the plus-one sign and the players' tabs.
void BuildG036Scene(engine::Scene& scene);
