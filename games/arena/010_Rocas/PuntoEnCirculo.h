#pragma once
// A point drawn uniformly inside the unit circle with the engine's generator.
#include "platform/core/Types.h"

namespace N010_Rocas {

engine::Vector2 PuntoEnCirculo();

}  // namespace N010_Rocas
