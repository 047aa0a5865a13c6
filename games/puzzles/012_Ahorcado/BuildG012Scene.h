#pragma once
namespace engine {
class Scene;
}

// The hangman's scene: the word slots, the clue and the letter buttons twice (the second copy facing
// the far side), the gallows between them, the word-end panel and the players' tabs.
void BuildG012Scene(engine::Scene& scene);
