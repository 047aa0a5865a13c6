#pragma once
namespace engine {
class Scene;
}

// The arithmetic turns' scene: the question and its answers twice (the second copy facing the far
// side), the answer clock between them, the result panel and the players' tabs.
void BuildG004Scene(engine::Scene& scene);
