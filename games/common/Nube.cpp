/*
 * Starts a cloud with a random look right of the view and drifts it left until it is out of sight.
 * MotorRunner calls ActivarNube on a pooled cloud; Update then switches the object off, which
 * frees it for another turn.
 */
#include "games/common/Nube.h"

#include "games/common/MotorRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Comun {

void Nube::ActivarNube() {
    const MotorRunner* motor = MotorRunner::actual.Get();
    if (!motor) return;
    auto* dibujo = GetComponent<engine::SpriteRenderer>();
    if (dibujo && !motor->spriteNubes.empty())
        dibujo->sprite = motor->spriteNubes[size_t(engine::Random::Range(0, int(motor->spriteNubes.size())))];
    velocidad = engine::Random::Range(0.5f, 2.5f);
    // Placed before it is activated, so it does not show at its old position.
    transform().SetPosition({motor->Bordes().derecho + 10.f, engine::Random::Range(-4.f, 4.f), 0});
    gameObject().SetActive(true);
}

void Nube::Update() {
    const MotorRunner* motor = MotorRunner::actual.Get();
    if (!motor || !motor->jugando) return;
    transform().Translate({-velocidad * engine::Time::deltaTime(), 0, 0});
    // With the left border at -9, the cloud is switched off once its x is below -19.
    if (motor->Bordes().izquierdo > transform().position().x + 10.f) gameObject().SetActive(false);
}

}  // namespace Comun
