/*
 * Formats a float by case: non-finite names, then whole numbers, then decimals.
 */
#include "shell/ui/FormatoNumero.h"

#include <charconv>
#include <cmath>

namespace shell {

std::string FormatoNumero::General(float valor) {
    if (std::isnan(valor)) return "NaN";
    if (std::isinf(valor)) return valor > 0 ? "Infinity" : "-Infinity";
    // The bound keeps the cast within long long; going through an integer also prints -0.0 as "0".
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15f) {
        const long long entero = (long long)valor;
        return std::to_string(entero == 0 ? 0 : entero);
    }
    // Room enough for fixed notation: 1e-45 takes 47 characters.
    char buffer[64];
    const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
    if (error != std::errc()) return std::to_string(valor);
    return std::string(buffer, fin);
}

}  // namespace shell
