/*
 * Copies the player count into its label once, in Start, so this class shows no later change.
 */
#include "shell/screens/ControladorPartida.h"

#include "framework/state/VariablesGlobales.h"

namespace shell {

void ControladorPartida::Start() {
    if (const VariablesGlobales* globales = VariablesGlobales::instance.Get(); globales && txtNumeroJugadores)
        txtNumeroJugadores->text = std::to_string(globales->numeroJugadores);
}

}  // namespace shell
