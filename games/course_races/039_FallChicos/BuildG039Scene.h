#pragma once
// Builds the scene "G039_FallChicos": the race controller, camera, water, clouds, start section,
// runners' parent, the course templates, the sticks and the cut label.
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Scene.h"

namespace Comun {
class BGScroll;
}

namespace N039_FallChicos {
class Nubes;
// The cloud layer under the camera: two clouds in view drifting down it and wrapping back above.
Nubes& AgregarNubes(engine::Transform& camara);
// The water's loop: 32-wide tiles, the copy to the left, following the view's right edge as the
// controller keeps it.
Comun::BGScroll& AgregarFondoCarrera(engine::GameObject& fondo);
// The runner template: body, look, animations, sounds and place label.
engine::TemplateRef PlantillaJugador(engine::Scene& escena);
}  // namespace N039_FallChicos

void BuildG039Scene(engine::Scene& scene);
