/*
 * Copies the game choices from the command line into the global state; options not given are
 * passed on unset.
 */
#include "app/GlobalState.h"

#include "framework/state/OpcionesLineaDeComandos.h"
#include "framework/state/VariablesGlobales.h"
#include "shell/ObjetoGlobal.h"

namespace app {

bool PrepareGlobalState(const Options& options, std::string& error) {
    // Has to come first, since the last line goes through the global instance.
    shell::ObjetoGlobal::Asegurar();
    OpcionesLineaDeComandos chosen;
    if (!options.mode.empty()) chosen.modo = OpcionesLineaDeComandos::ModoDesdeTexto(options.mode);
    chosen.jugadores = options.players;
    chosen.bots = options.bots;
    chosen.nivel = options.level;
    chosen.escena = options.scene;
    return VariablesGlobales::instance->AplicarLineaDeComandos(chosen, &error);
}

}  // namespace app
