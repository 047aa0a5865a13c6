/*
 * Moves the bullet by elapsed time while the race runs, leaving it hanging in place otherwise.
 */
#include "games/section_runners/042_JetPack/Bala.h"

#include <cmath>

#include "games/section_runners/042_JetPack/G042_JetPack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N042_JetPack {

void Bala::Update() {
    const G042_JetPack* juego = G042_JetPack::instance.Get();
    if (!juego || !juego->jugando) return;
    transform().Translate(transform().right() * (velocidad * engine::Time::deltaTime()), engine::Space::World);
    // Deactivated rather than destroyed, so the same object can be fired again.
    if (std::fabs(transform().position().y) > kBanda) gameObject().SetActive(false);
}

}  // namespace N042_JetPack
