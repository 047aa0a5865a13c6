#include "app/GlobalState.h"

#include "framework/state/OpcionesLineaDeComandos.h"
#include "framework/state/VariablesGlobales.h"
#include "shell/ObjetoGlobal.h"

namespace app {

bool PrepareGlobalState(const Options& options, std::string& error) {
    shell::ObjetoGlobal::Asegurar();
    OpcionesLineaDeComandos chosen;
    if (!options.mode.empty()) chosen.modo = OpcionesLineaDeComandos::ModoDesdeTexto(options.mode);
    chosen.jugadores = options.players;
    chosen.bots = options.bots;
    chosen.nivel = options.level;
    if (!VariablesGlobales::instance->AplicarLineaDeComandos(chosen)) {
        error = "the game choices on the command line do not fit together (players 1-16, one in single mode, "
                "players plus bots at most 16, level 1 or more)";
        return false;
    }
    return true;
}

}  // namespace app
