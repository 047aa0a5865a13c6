#pragma once
// Builds the scene "G039_FallChicos": the race controller, camera, water, clouds, start section,
// runners' parent, the course templates, the sticks and the cut label.
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Scene.h"

namespace Comun {
class BGScroll;
}

class ControlJoystick;
namespace shell {
class MenuJuegos;
}

namespace N039_FallChicos {
// How far from the left edge (canvas units) the sticks of the left corners rest: the leader runs
// 2 units inside that edge, under where they would stand otherwise.
inline constexpr float kMargenMandosIzquierda = 520.f;
// How much nearer the top and bottom edges (canvas units) the rows of sticks rest: the track fills the
// middle of the view, and the rows would reach over its edges.
inline constexpr float kMandosFueraDeLaPista = 60.f;
// The pause button to the middle of the right edge, the left corners' sticks further in, clear of the
// band along the left edge where the leader runs, and the rows of sticks off the track.
void DespejarCarrilDelLider(shell::MenuJuegos& menu, ControlJoystick& mandos);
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
