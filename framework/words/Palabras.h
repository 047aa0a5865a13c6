#pragma once
// One word of a word-list category, as written in the built-in text.
#include <string>
#include <utility>

namespace Utilidades {

class Palabras {
public:
    std::string nombrePalabra;

    explicit Palabras(std::string palabra) : nombrePalabra(std::move(palabra)) {}
};

}  // namespace Utilidades
