/*
 * Passes a racer's arrival at the exit to SalidaJugador, which decides the outcome; objects
 * without the racer tag and touches outside a running game are ignored.
 */
#include "games/arena/017_Laberinto/Goal.h"

#include "games/arena/017_Laberinto/G017_Laberinto.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace N017_Laberinto {

void Goal::OnTriggerEnter2D(engine::Collider2D& otro) {
    G017_Laberinto* juego = G017_Laberinto::instance.Get();
    if (!juego || !juego->jugando || !otro.gameObject().CompareTag(G017_Laberinto::kTagJugador)) return;
    juego->SalidaJugador(otro.gameObject());
}

}  // namespace N017_Laberinto
