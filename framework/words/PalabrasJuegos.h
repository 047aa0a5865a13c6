#pragma once
// Word lists by category for the hangman game; hands out upper-case, accent-free text.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/words/Categorias.h"

namespace Utilidades {

class PalabrasJuegos {
public:
    std::vector<Categorias> categorias;

    PalabrasJuegos() = default;
    virtual ~PalabrasJuegos() = default;

    // English lists for "en", Spanish lists for any other value.
    static std::unique_ptr<PalabrasJuegos> ParaIdioma(const std::string& idioma);

    // {category name, word of it}, both normalised.
    std::array<std::string, 2> CategoriaYPalabraAleatoria() const;

    // Category name followed by numPalabras words from distinct positions of its list,
    // all normalised; numPalabras must not exceed the category's word count.
    std::vector<std::string> CategoriaYPalabraAleatorias(int numPalabras) const;

    // Replaces the accented lower-case vowels (and '|') by plain vowels.
    static std::string QuitAccents(const std::string& inputString);

    // Lower-case, drop the accents, upper-case: the form every handed-out text takes.
    static std::string Normalizar(const std::string& texto);

    // Logs the total word count and the count of each word length 0-29.
    void PrintContadorLetras() const;

protected:
    void AgregarCategoria(const std::string& nombre, const std::string& cadena);
};

}  // namespace Utilidades
