#pragma once
// The floor name format: a floor carries its runners at the velocity written before the first
// underscore of its object name, "vx,vy_..." (1.50,-0.25_suelo). Missing or unreadable fields are 0.
#include <string>

#include "platform/core/Types.h"

namespace N039_FallChicos {

class NombreSuelo {
public:
    // The carry velocity, units per second.
    static engine::Vector2 Leer(const std::string& nombre);
    // The name a moving floor gets: both velocities with two decimals and a point, then "_suelo".
    static std::string Escribir(engine::Vector2 velocidad);
    // A number with exactly two decimals and a point as decimal mark, whatever the locale.
    static std::string DosDecimales(float valor);
};

}  // namespace N039_FallChicos
