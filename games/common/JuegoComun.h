#pragma once
// A game controller's part of the game start: the run's global object (made, with the advert
// wrapper, by the shell's one path when the scene was opened on its own), then the common steps of
// Awake (juegoID, AwakeComun) and of Start (StartComun, registering for the rewarded continue).
#include "framework/catalog/IJuegos.h"
#include "framework/state/VariablesGlobales.h"

namespace Comun {

// The run's global state; makes the global object when the run has none (logged).
VariablesGlobales& Globales();

// Awake of a game controller: juegoID = id, then AwakeComun (level numbers clamped).
VariablesGlobales& AwakeJuego(int juegoID);

// Start of a game controller: StartComun (fresh standings, advert count, start event), and the game
// registered with the end menu for a rewarded continue when it can continue (null otherwise).
VariablesGlobales& StartJuego(IJuegos* continuable);

}  // namespace Comun
