/*
 * Stores a two-part velocity in an object name and parses it back, so whatever is written keeps
 * only two decimals.
 */
#include "games/course_races/039_FallChicos/NombreSuelo.h"

#include <charconv>

#include "platform/core/NameParams.h"

namespace N039_FallChicos {

engine::Vector2 NombreSuelo::Leer(const std::string& nombre) {
    return {engine::NameParams::Field(nombre, 0), engine::NameParams::Field(nombre, 1)};
}

std::string NombreSuelo::DosDecimales(float valor) {
    char buffer[64];
    // The largest float has 39 digits before the point, so 64 characters leave room for sign and
    // decimals.
    auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, double(valor), std::chars_format::fixed, 2);
    if (error != std::errc()) return "0.00";
    return std::string(buffer, fin);
}

std::string NombreSuelo::Escribir(engine::Vector2 velocidad) {
    return DosDecimales(velocidad.x) + "," + DosDecimales(velocidad.y) + "_suelo";
}

}  // namespace N039_FallChicos
