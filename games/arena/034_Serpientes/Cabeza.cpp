/*
 * Passes a head's touches on to its snake or to the controller, telling them apart by tag. Awake
 * finds the snake on the parent object; without one, touches are ignored.
 */
#include "games/arena/034_Serpientes/Cabeza.h"

#include "games/arena/034_Serpientes/Comida.h"
#include "games/arena/034_Serpientes/G034_Serpientes.h"
#include "games/arena/034_Serpientes/PlayerSerpientes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace N034_Serpientes {

void Cabeza::Awake() {
    if (engine::Transform* padre = transform().parent()) playerSerpiente = padre->gameObject().GetComponent<PlayerSerpientes>();
}

void Cabeza::OnTriggerEnter2D(engine::Collider2D& otro) {
    G034_Serpientes* juego = G034_Serpientes::instance.Get();
    PlayerSerpientes* serpiente = playerSerpiente.Get();
    // Once a snake is dead or play has stopped, further contacts have no effect, even those of the
    // same step.
    if (!juego || !juego->jugando || !serpiente || serpiente->muerto) return;
    engine::GameObject& go = otro.gameObject();
    if (go.CompareTag(G034_Serpientes::kTagComida)) {
        Comida* comida = go.GetComponent<Comida>();
        if (!comida) return;
        if (comida->quitar) serpiente->QuitarAnillo();
        else serpiente->NuevoAnillo();
        // The eaten item is moved, not destroyed, so the amount of food stays the same.
        comida->ColocarComida();
    } else if (go.CompareTag(G034_Serpientes::kTagAnillo) || go.CompareTag(G034_Serpientes::kTagCabeza)) {
        // Only this head's snake dies here; in a head-on crash the other head reports its own
        // contact. A snake's own rings count too.
        juego->Morir(serpiente->numPlayer);
    }
}

}  // namespace N034_Serpientes
