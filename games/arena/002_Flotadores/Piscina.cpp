/*
 * Turns a ring's marker leaving the water into that player's elimination, ignoring other colliders
 * by their tag.
 */
#include "games/arena/002_Flotadores/Piscina.h"

#include "games/arena/002_Flotadores/G002_Flotadores.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace N002_Flotadores {

void Piscina::Start() { engine::Log::Message("Start piscina"); }

void Piscina::OnTriggerExit2D(engine::Collider2D& otro) {
    if (!otro.gameObject().CompareTag(G002_Flotadores::kTagFlotador)) return;
    G002_Flotadores* juego = G002_Flotadores::instance.Get();
    // The marker is a child of the ring, and Morir recognises players by their root object, so the
    // parent is passed.
    engine::Transform* jugador = otro.transform().parent();
    if (juego && jugador) juego->Morir(&jugador->gameObject());
}

}  // namespace N002_Flotadores
