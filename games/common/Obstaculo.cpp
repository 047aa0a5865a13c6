/*
 * Turns its object about z by speed times frame time, so the rate does not depend on the frame
 * rate, and holds still without a runner engine in play.
 */
#include "games/common/Obstaculo.h"

#include "games/common/MotorRunner.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Comun {

void Obstaculo::Update() {
    const MotorRunner* motor = MotorRunner::actual.Get();
    if (!motor || !motor->jugando) return;
    transform().Rotate({0, 0, velocidadRotacion * engine::Time::deltaTime()});
}

}  // namespace Comun
