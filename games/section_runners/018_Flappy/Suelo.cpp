/*
 * Reports to the controller the flappers that touch the ground, leaving out those still blinking.
 */
#include "games/section_runners/018_Flappy/Suelo.h"

#include "games/section_runners/018_Flappy/G018_Flappy.h"
#include "games/section_runners/018_Flappy/JugadorFlappy.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"

namespace N018_Flappy {

// Contact is tested while it lasts, not just when it begins, so a flapper resting here when his
// blink ends still dies.
void Suelo::OnCollisionStay2D(const engine::Collision2D& colision) {
    G018_Flappy* juego = G018_Flappy::instance.Get();
    engine::GameObject* otro = colision.gameObject;
    if (!juego || !otro || !otro->CompareTag(JugadorFlappy::kTag)) return;
    const JugadorFlappy* jugador = otro->GetComponent<JugadorFlappy>();
    if (jugador && !jugador->parpadeando) juego->Morir(*otro);
}

}  // namespace N018_Flappy
