#pragma once
// Builds the scene "G039_FallChicos": the race controller, camera, water, clouds, start section,
// runners' parent, the course templates, the sticks and the cut label.
#include "platform/core/Scene.h"

namespace N039_FallChicos {
// The runner template: body, look, animations, sounds and place label.
engine::TemplateRef PlantillaJugador(engine::Scene& escena);
}  // namespace N039_FallChicos

void BuildG039Scene(engine::Scene& scene);
