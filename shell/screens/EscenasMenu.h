#pragma once
// The builders of the three menu screens, registered under the names "Inicio", "Juegos" and
// "OpcionesJuego".
#include "platform/core/Scene.h"

namespace shell {

void BuildInicioScene(engine::Scene& scene);
void BuildJuegosScene(engine::Scene& scene);
void BuildOpcionesJuegoScene(engine::Scene& scene);

}  // namespace shell
