#pragma once
// A named category of words for the word-guessing games.
#include <string>
#include <vector>

#include "framework/words/Palabras.h"

namespace Utilidades {

class Categorias {
public:
    std::string nombreCategoria;
    std::vector<Palabras> palabras;

    explicit Categorias(std::string categoria);

    // Appends the words of a comma-separated string, each trimmed of white space.
    void CadenaDePalabras(const std::string& cadena);
};

}  // namespace Utilidades
