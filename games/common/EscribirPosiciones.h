#pragma once
// The standings write of a game end: the players inserted at the front in the order given (as they
// dropped out), then sorted by score (lowest first) and, when asked, turned round (highest first).
#include <vector>

#include "framework/state/VariablesGlobales.h"

namespace Comun {

struct Puntuacion {
    int jugador = 0;
    float puntuacion = 0;
};

struct ComoPosiciones {
    // Sort lowest first: places (1 is best), times.
    bool ordenar = true;
    // Then turn round, so the highest score leads: points, distances.
    bool voltear = false;
    // The end menu hides the score column.
    bool puntuacionOculta = false;
    // Tournament points follow the scores (equal scores, equal points).
    bool contarPuntuacionTorneo = true;
};

// Writes the standings of juegoID (an id outside the table is logged and skipped). `enOrden` is the
// insertion order: each entry goes to the front, so the last one given leads before sorting.
void EscribirPosiciones(VariablesGlobales& globales, int juegoID, const std::vector<Puntuacion>& enOrden,
                        const ComoPosiciones& como = {});

}  // namespace Comun
