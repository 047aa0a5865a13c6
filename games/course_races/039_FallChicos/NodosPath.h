#pragma once
// The bot path of one section: its waypoints (the children of this object, in order), the section
// type whose rule they follow, and the section objects some rules aim at or steer around.
#include <vector>

#include "games/course_races/039_FallChicos/NodoPath.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N039_FallChicos {

class NodosPath : public engine::Component {
public:
    // Section types with a rule of their own; any other number follows the default rule.
    static constexpr int kTramoInicial = 0;
    static constexpr int kTramoFinal = 5000;

    int numTramo = 0;
    // Section objects in course order (section types 6 and 9).
    std::vector<engine::Ref<engine::GameObject>> listaObjetos1;
    // This list's waypoints in child order; filled at registration.
    std::vector<engine::Ref<NodoPath>> nodos;

    // Registers the waypoints with the race as the section is made.
    void Awake() override;
    // Appends every child waypoint to the course list (children without a waypoint are skipped).
    void Registrar(ListaNodos& ruta);
};

}  // namespace N039_FallChicos
