#pragma once
// One group of option buttons of the options screen: the option field it writes (named G, the game
// id in three digits and an underscore), the values its buttons stand for (their names), how the
// buttons show which one is chosen, and where it appears (Device or Single panel).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class VariablesGlobales;

namespace shell {

// How a group paints its buttons: F1 the button, its text and its icon; F2 the button alone;
// F3 only the texts (white or black) of buttons nested three levels down; F4 the day/night pair.
enum class FormaGrupo { F1, F2, F3, F4 };

struct GrupoOpciones {
    // "003_A": the game id in three digits, an underscore and a letter.
    std::string prefijo;
    bool enSingle = false;
    FormaGrupo forma = FormaGrupo::F1;
    std::string titulo;
    // Button names (the values) and what each button reads.
    std::vector<std::string> valores;
    std::vector<std::string> leyendas;
    // The field's current value as a button name would write it.
    std::function<std::string(const VariablesGlobales&)> leer;
    // Writes a button name into the field; false when the name does not read as the field's kind.
    std::function<bool(VariablesGlobales&, const std::string&)> escribir;

    // The colour of button i: its picture's own (F3) or the tint of the chosen button (the others).
    engine::Color ColorBoton(size_t i) const;

    // The game id part of the prefix ("003").
    std::string PrefijoJuego() const { return prefijo.substr(0, 3); }

    // Every group, Device ones first, in the order the screen stacks them.
    static const std::vector<GrupoOpciones>& Todos();
    // The group of a prefix in one of the two panels, or null.
    static const GrupoOpciones* Buscar(const std::string& prefijo, bool enSingle);
    // "000" followed by the id, last three characters: the prefix of a game's groups.
    static std::string PrefijoDe(int juegoID);
};

}  // namespace shell
