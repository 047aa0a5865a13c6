#pragma once
// One famous person of the guessing game: the name to spell and the five things its clues show.
#include <string>
#include <utility>

namespace N036_AdivinarPersonaje {

struct Personaje {
    // 2 to 4 words of letters, as stored; a drawn record holds its display form instead.
    std::string nombre;
    int nivel = 1;
    std::string categoria;
    // "M" or "F".
    std::string sexo;
    // The sport of a "sport" record; empty for every other category.
    std::string subcategoria;
    // A lower-case English country name.
    std::string pais;
    // The year of birth, shown as it stands.
    std::string nacimiento;

    Personaje() = default;
    // The sex comes before the category, as the table lists them.
    Personaje(std::string nombre_, int nivel_, std::string sexo_, std::string categoria_, std::string subcategoria_,
              std::string pais_, std::string nacimiento_)
        : nombre(std::move(nombre_)),
          nivel(nivel_),
          categoria(std::move(categoria_)),
          sexo(std::move(sexo_)),
          subcategoria(std::move(subcategoria_)),
          pais(std::move(pais_)),
          nacimiento(std::move(nacimiento_)) {}
};

}  // namespace N036_AdivinarPersonaje
