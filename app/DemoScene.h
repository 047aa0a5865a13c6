#pragma once
// The "Demo" scene: world shapes, text, an emoji with a trail steered by an on-screen stick, and two
// buttons, to see drawing and the UI toolkit working together.
#include "platform/core/Scene.h"

namespace engine {

void BuildDemoScene(Scene& scene);

}  // namespace engine
