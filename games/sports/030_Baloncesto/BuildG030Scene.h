#pragma once
namespace engine {
class Scene;
}

// The basketball throwing prototype's scene: the four walls (laid out by the controller), the hoop,
// the ball, the preview dot template and the view.
void BuildG030Scene(engine::Scene& scene);
