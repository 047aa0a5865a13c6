#pragma once
// The standings of one finished game (index 0 is first place) and how the menu shows and counts them.
#include <vector>

#include "framework/standings/ElementoPosicion.h"

class Posiciones {
public:
    std::vector<ElementoPosicion> listaPosiciones;
    // The end menu hides the score column.
    bool puntuacionOculta = false;
    // Tournament points follow the scores: equal scores get equal points.
    bool contarPuntuacionTorneo = false;

    // Puts the player first, unless he is already listed (then nothing changes).
    void InsertarPosicionPrincipio(int jugador, float puntuacion);
    // Lowest score first; equal scores keep their order.
    void OrdenarPosiciones();
    void VoltearPosiciones();

    bool Contiene(int jugador) const;
};
