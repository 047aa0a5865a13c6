/*
 * Moves a bullet only while the current runner game is being played, and deactivates it instead of
 * destroying it so that it can be reused.
 */
#include "games/common/Bala.h"

#include "games/common/MotorRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Comun {

void Bala::Update() {
    const MotorRunner* motor = MotorRunner::actual.Get();
    if (!motor || !motor->jugando) return;
    transform().Translate({-velocidad * engine::Time::deltaTime(), 0, 0});
    if (transform().position().x < motor->Bordes().izquierdo - 2.f) gameObject().SetActive(false);
}

}  // namespace Comun
