/*
 * Turns an entry into a pipe's trigger into a death reported to the game controller; without a
 * controller, the player's tag or a player component, the contact is ignored.
 */
#include "games/section_runners/018_Flappy/Tubos.h"

#include "games/section_runners/018_Flappy/G018_Flappy.h"
#include "games/section_runners/018_Flappy/JugadorFlappy.h"
#include "platform/physics/Collider2D.h"

namespace N018_Flappy {

void Tubos::OnTriggerEnter2D(engine::Collider2D& otro) {
    G018_Flappy* juego = G018_Flappy::instance.Get();
    if (!juego || !otro.gameObject().CompareTag(JugadorFlappy::kTag)) return;
    const JugadorFlappy* jugador = otro.gameObject().GetComponent<JugadorFlappy>();
    if (jugador && !jugador->parpadeando) juego->Morir(otro.gameObject());
}

}  // namespace N018_Flappy
