/*
 * Splits a comma-separated text into trimmed words and appends them to a category.
 */
#include "framework/words/Categorias.h"

#include <utility>

namespace Utilidades {
namespace {
constexpr const char* kEspacios = " \t\r\n\f\v";

std::string Recortar(const std::string& texto) {
    const size_t inicio = texto.find_first_not_of(kEspacios);
    // A blank piece has no first character to cut from, and substr would throw on npos.
    if (inicio == std::string::npos) return std::string();
    const size_t fin = texto.find_last_not_of(kEspacios);
    return texto.substr(inicio, fin - inicio + 1);
}
}  // namespace

Categorias::Categorias(std::string categoria) : nombreCategoria(std::move(categoria)) {}

void Categorias::CadenaDePalabras(const std::string& cadena) {
    size_t inicio = 0;
    while (true) {
        const size_t coma = cadena.find(',', inicio);
        const size_t fin = coma == std::string::npos ? cadena.size() : coma;
        // Empty pieces are kept: "A,,B" adds three words, the middle one empty.
        palabras.emplace_back(Recortar(cadena.substr(inicio, fin - inicio)));
        // The last word has no comma after it.
        if (coma == std::string::npos) break;
        inicio = coma + 1;
    }
}

}  // namespace Utilidades
