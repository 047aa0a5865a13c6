#pragma once
// The record of the puzzle and pass-the-phone games: people only (no bots, whatever bot count the
// options screen last held), no bot code to take a handed seat, the game ends itself, and its scores
// are shown and count for the tournament.
#include "games/common/FichaJuego.h"

namespace Comun {

inline FichaJuego FichaTurnos(int id, FormaPosiciones forma, bool continuable) {
    return {
        .id = id,
        .plazas = {.plazasDevice = 0},
        .forma = forma,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .continuable = continuable,
        .conBot = false,
        .finConQuedan = -1,
    };
}

}  // namespace Comun
