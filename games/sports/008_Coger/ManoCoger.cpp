/*
 * Poses one hand from the controller's state list: arm 0.8 out while grabbing, otherwise at rest,
 * and padlock shown while blocked.
 */
#include "games/sports/008_Coger/ManoCoger.h"

#include "games/sports/008_Coger/G008_Coger.h"
#include "platform/core/Transform.h"

namespace N008_Coger {

void ManoCoger::LateUpdate() {
    const G008_Coger* juego = G008_Coger::instance.Get();
    // Before AlEmpezar sizes the list, the hand keeps its pose.
    if (!juego || numPlayer < 0 || numPlayer >= int(juego->arrayEstados.size())) return;
    const EstadosMano estado = juego->arrayEstados[size_t(numPlayer)];
    if (brazo) brazo->transform().SetLocalPosition({0, estado == EstadosMano::coger ? kAlcance : 0.f, 0});
    if (candado) candado->SetActive(estado == EstadosMano::esperar);
}

}  // namespace N008_Coger
