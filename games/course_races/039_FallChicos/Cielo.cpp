/*
 * Turns the object's collider into a trigger at Awake and offers a test that makes a runner fall
 * inside it. The collider must be on the object before this component wakes, because it is looked
 * up just once; without it the test does nothing.
 */
#include "games/course_races/039_FallChicos/Cielo.h"

#include "games/course_races/039_FallChicos/G039_FallChicos.h"
#include "games/course_races/039_FallChicos/PlayerFallChicos.h"
#include "games/course_races/039_FallChicos/PuntoControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider2D.h"

namespace N039_FallChicos {

void Cielo::Awake() {
    gameObject().layer = engine::Layers::miLayer1;
    col = GetComponent<engine::Collider2D>();
    if (col) col->SetIsTrigger(true);
}

void Cielo::ComprobarJugadorDentro(engine::Collider2D& other) {
    const G039_FallChicos* juego = G039_FallChicos::instance.Get();
    if (!juego || !juego->jugando || !col || !other.CompareTag(PuntoControl::kTagJugador)) return;
    const engine::Bounds area = col->bounds(), cuerpo = other.bounds();
    // Two opposite corners inside mean the runner's whole box is inside; one that merely overlaps
    // the area's border is left alone.
    if (!area.Contains2D(engine::Vector2(cuerpo.min())) || !area.Contains2D(engine::Vector2(cuerpo.max()))) return;
    PlayerFallChicos* jugador = other.GetComponentInParent<PlayerFallChicos>();
    if (jugador && jugador->estadoPlayer == EstadosPlayer::normal && !jugador->tocandoSuelo) jugador->Caer();
}

}  // namespace N039_FallChicos
