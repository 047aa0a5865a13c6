/*
 * Gives a parcel to the figure that enters its trigger, provided the numbers match and the figure
 * carries nothing. Other players' figures pass over it without effect, as does anything without
 * the player tag.
 */
#include "games/arena/013_Paquetes/Paquete.h"

#include "games/arena/013_Paquetes/G013_Paquetes.h"
#include "games/arena/013_Paquetes/JugadorPaquetes.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace N013_Paquetes {

void Paquete::OnTriggerEnter2D(engine::Collider2D& otro) {
    engine::GameObject& go = otro.gameObject();
    if (!go.CompareTag(G013_Paquetes::kTagJugador)) return;
    JugadorPaquetes* jugador = go.GetComponent<JugadorPaquetes>();
    if (jugador && jugador->numPlayer == numPaquete && !jugador->Cargando()) jugador->CogerPaquete(gameObject());
}

}  // namespace N013_Paquetes
