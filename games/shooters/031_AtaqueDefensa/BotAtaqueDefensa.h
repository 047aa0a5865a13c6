#pragma once
// The bot of the lane game, one step at a time for the side it plays: it reads the opponent's attackers
// row by row, defends the row under the most pressure with a gun, a wall or an amplifier, else builds or
// attacks at random, and collects one of its side's coins. It buys only items that are usable now, at
// their prices. Blue's columns are used as written; for red the board is mirrored (column c is 11 - c).
#include <array>
#include <initializer_list>
#include <vector>

#include "games/shooters/031_AtaqueDefensa/TiposUnidad.h"

namespace engine {
class GameObject;
}

namespace G031_AtaqueDefensa {

class G031_AtaqueDefensa;
class ItemSelector;

class BotAtaqueDefensa {
public:
    using PorFila = std::array<float, 6>;

    BotAtaqueDefensa(G031_AtaqueDefensa& juego, int lado) : juego_(juego), lado_(lado) {}

    void EjecutarIA();
    // The opponent's summed attack force and its most advanced attacker (as a column seen from the
    // bot's side, blue's numbering) of each row.
    void IA_DatosAtaque(PorFila& fuerzasAtaque, PorFila& cercaniaAtaque) const;
    bool IA_RealizarDefensa(int fila);
    void IA_Defensa();
    void IA_Ataque();
    bool IA_ColocarDefensor(ItemSelector& item);
    bool IA_ColocarProductor(ItemSelector& item);
    // fila -1: any row.
    bool IA_ColocarPistolero(ItemSelector& item, int fila);
    bool IA_ColocarBarrera(ItemSelector& item, int fila);
    bool IA_ColocarAmplificador(ItemSelector& item, int fila);
    // On board columns (not mirrored).
    bool IA_CeldaLibre(int x, int y) const;
    engine::GameObject* IA_DefensorEnCelda(int x, int y) const;
    int IA_NumeroProductores() const;
    void IA_CogerPrima();

    // A column of blue's numbering on the board, for the bot's side.
    int Columna(int columnaAzul) const { return lado_ == 1 ? columnaAzul : 11 - columnaAzul; }

private:
    // The item of a kind on the bot's bar when it is usable now; else null.
    ItemSelector* Activo(TipoDefensor tipo) const;
    // The bar's items in the order of a shuffle of their indices.
    std::vector<ItemSelector*> Barajados() const;
    // Places the item's defender on the first free cell of the columns (blue's numbering), rows 5 down to
    // 0, or only on `fila` when it is not -1.
    bool ColocarEnColumnas(ItemSelector& item, std::initializer_list<int> columnas, int fila);
    bool Colocar(ItemSelector& item, int x, int y);

    G031_AtaqueDefensa& juego_;
    int lado_;
};

}  // namespace G031_AtaqueDefensa
