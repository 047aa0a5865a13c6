/*
 * Passes a car's entry into this trigger on to the race controller while the game is running.
 */
#include "games/sports/009_Circuito/PuntoControl.h"

#include "games/sports/009_Circuito/Coche.h"
#include "games/sports/009_Circuito/G009_Circuito.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace N009_Circuito {

void PuntoControl::OnTriggerEnter2D(engine::Collider2D& otro) {
    G009_Circuito* juego = G009_Circuito::instance.Get();
    if (!juego || !juego->jugando || !otro.gameObject().GetComponent<Coche>()) return;
    // Both numbers are sibling indices: reordering the children would credit another car or move
    // the finish line, child 0.
    juego->PasoPuntoControl(otro.transform().GetSiblingIndex(), transform().GetSiblingIndex());
}

}  // namespace N009_Circuito
