#pragma once
// The table of famous people of the guessing game, built once with the game's controller: the draw of
// one person for a round (a category first, so each category comes up about as often whatever its
// size) and the display form of a name (upper case, accents taken off).
#include <string>
#include <vector>

#include "games/puzzles/036_AdivinarPersonaje/Personaje.h"

namespace N036_AdivinarPersonaje {

class Personajes {
public:
    // Every record, grouped by category: sport, cinema, music, politician, science, influencer.
    std::vector<Personaje> lista;

    Personajes();

    // The distinct categories in the order they first appear in the table.
    std::vector<std::string> Categorias() const;
    // A random record of the category; its name becomes its display form, in the table too. A
    // category with no record gives an empty record.
    Personaje PersonajeCategoria(const std::string& categoria);
    // A category drawn from the shuffled categories, then a record of it.
    Personaje Sortear();

    // Plain vowels for the lower-case accented ones (á à ä â, é è ë ê, í ì ï î, ó ò ö ô, ú ù ü û).
    static std::string QuitAccents(const std::string& inputString);
    // Lower case, accents off, upper case: only letters and spaces are left of a table name.
    static std::string FormaMostrada(const std::string& nombre);

    // Logs the records per category, sport and country, and the longest name.
    void DebugEstadisticas() const;
};

}  // namespace N036_AdivinarPersonaje
