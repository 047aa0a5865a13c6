/*
 * Wakes a gunner once the leader nears it, then takes bullets from the runner engine's pool,
 * placing each at the gunner before activating it.
 */
#include "games/common/Pistolero.h"

#include "games/common/MotorRunner.h"
#include "games/common/PoolDinamico.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Comun {

void Pistolero::Update() {
    const MotorRunner* motor = MotorRunner::actual.Get();
    if (!motor || !motor->jugando) return;
    if (!disparando) {
        if (transform().position().x < motor->posXMaxJugador + kDistanciaDespertar) disparando = true;
        return;
    }
    if (engine::Time::time() <= temporizadorDisparo) return;
    PoolDinamico* pool = motor->PoolBalas.Get();
    engine::GameObject* bala = pool ? pool->ObtenerElemento() : nullptr;
    // The timer moves only after a shot, so a failed hand-out is tried again next frame.
    if (!bala) return;
    bala->transform().SetPosition(transform().position());
    bala->SetActive(true);
    temporizadorDisparo = engine::Time::time() + frecuenciaDisparo;
}

}  // namespace Comun
