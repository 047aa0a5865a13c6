/*
 * Numbers a section's child waypoints and appends them to the race's course list when the section
 * wakes, so sections must be created in course order.
 */
#include "games/course_races/039_FallChicos/NodosPath.h"

#include "games/course_races/039_FallChicos/G039_FallChicos.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace N039_FallChicos {

void NodosPath::Awake() {
    if (G039_FallChicos* juego = G039_FallChicos::instance.Get()) {
        Registrar(juego->nodosPath);
        return;
    }
    engine::Log::Warning("NodosPath " + gameObject().name + ": no race to register with");
}

void NodosPath::Registrar(ListaNodos& ruta) {
    nodos.clear();
    for (engine::Transform* hijo : transform().children()) {
        NodoPath* nodo = hijo->gameObject().GetComponent<NodoPath>();
        if (!nodo) continue;
        nodo->nodoPath = this;
        // Both numbers are read before the appends, so they match the slots filled: with 12
        // waypoints already in the course, the first gets 0 and 12.
        nodo->posicionEnLista = int(nodos.size());
        nodo->indiceGlobal = int(ruta.size());
        nodos.emplace_back(nodo);
        ruta.emplace_back(nodo);
    }
}

}  // namespace N039_FallChicos
