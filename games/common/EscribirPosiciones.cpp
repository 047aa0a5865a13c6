/*
 * Records a finished game's scores in the global standings, in the order the caller asked for.
 */
#include "games/common/EscribirPosiciones.h"

#include <string>

#include "platform/core/Log.h"

namespace Comun {

void EscribirPosiciones(VariablesGlobales& globales, int juegoID, const std::vector<Puntuacion>& enOrden,
                        const ComoPosiciones& como) {
    if (juegoID < 0 || juegoID >= int(globales.posicionesFinales.size())) {
        engine::Log::Warning("no standings for game " + std::to_string(juegoID));
        return;
    }
    Posiciones& posiciones = globales.posicionesFinales[size_t(juegoID)];
    // Nothing is cleared here, so these entries join those already present. Voltear without
    // ordenar merely reverses the insertion order.
    for (const Puntuacion& p : enOrden) posiciones.InsertarPosicionPrincipio(p.jugador, p.puntuacion);
    if (como.ordenar) posiciones.OrdenarPosiciones();
    if (como.voltear) posiciones.VoltearPosiciones();
    posiciones.puntuacionOculta = como.puntuacionOculta;
    posiciones.contarPuntuacionTorneo = como.contarPuntuacionTorneo;
}

}  // namespace Comun
