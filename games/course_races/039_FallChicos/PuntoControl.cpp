/*
 * Offers its position and waypoint list to a runner entering the trigger; the runner decides
 * whether it counts as progress.
 */
#include "games/course_races/039_FallChicos/PuntoControl.h"

#include "games/course_races/039_FallChicos/NodosPath.h"
#include "games/course_races/039_FallChicos/PlayerFallChicos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N039_FallChicos {

void PuntoControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(kTagJugador) || !nodoPuntoControl) return;
    // The search includes parents, so the tagged collider may sit on a child of the runner.
    PlayerFallChicos* jugador = other.GetComponentInParent<PlayerFallChicos>();
    if (jugador) jugador->EstablecerPuntoControl(transform().position2D(), *nodoPuntoControl);
}

}  // namespace N039_FallChicos
