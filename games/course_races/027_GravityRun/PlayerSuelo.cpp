/*
 * Turns the sensor's trigger callbacks into the parent runner's tocandoTierra flag. The direct
 * parent must carry the PlayerGravity, otherwise both callbacks do nothing. A stay on a support
 * raises the flag and semaforo; an exit can lower the flag only while semaforo is down, and
 * LateUpdate lowers it each frame.
 */
#include "games/course_races/027_GravityRun/PlayerSuelo.h"

#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace N027_GravityRun {

void PlayerSuelo::Awake() {
    engine::Transform* padre = transform().parent();
    padreScript = padre ? padre->gameObject().GetComponent<PlayerGravity>() : nullptr;
}

bool PlayerSuelo::EsSoporte(const engine::Collider2D& otro) const {
    const engine::GameObject& go = otro.gameObject();
    if (go.tag == PlayerGravity::kTagTierra) return true;
    if (go.tag != PlayerGravity::kTag) return false;
    const PlayerGravity* otroJugador = go.GetComponent<PlayerGravity>();
    // The sensor can also touch the runner it hangs from, which must not count as its own ground.
    return otroJugador && padreScript && otroJugador->numPlayer != padreScript->numPlayer;
}

void PlayerSuelo::OnTriggerStay2D(engine::Collider2D& otro) {
    PlayerGravity* padre = padreScript.Get();
    if (!padre) return;
    if (padre->numPlayer == 0) engine::Log::Message("tocando " + otro.gameObject().name);
    if (EsSoporte(otro)) {
        padre->tocandoTierra = true;
        semaforo = true;
    }
}

void PlayerSuelo::OnTriggerExit2D(engine::Collider2D& otro) {
    PlayerGravity* padre = padreScript.Get();
    if (!padre) return;
    if (padre->numPlayer == 0) engine::Log::Message("saliendo " + otro.gameObject().name);
    // When a runner crosses from one strip to the next, the touch on the new one outweighs leaving
    // the old one.
    if (semaforo) return;
    if (EsSoporte(otro)) padre->tocandoTierra = false;
}

}  // namespace N027_GravityRun
