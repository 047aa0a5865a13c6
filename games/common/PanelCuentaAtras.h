#pragma once
// The countdown's two displays, one on each long side of the screen (the top one turned round for
// the players across the table): a stopwatch and the seconds, in a dark tab on the edge.
#include <array>

#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Comun {

// One display hung on a point of the canvas (anchor), moved by `posicion`, turned by `giro` degrees.
engine::Text* CrearSegundero(engine::Transform& lienzo, const char* nombre, engine::Vector2 ancla,
                             engine::Vector2 posicion, float giro);

// The two displays: bottom centre (index 0) and top centre turned round (index 1), `margen` pixels
// along the edge from the centre so they stay clear of the middle seats.
std::array<engine::Ref<engine::Text>, 2> CrearCuentaAtras(engine::Transform& lienzo, float margen = 250);

}  // namespace Comun
