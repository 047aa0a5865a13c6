#pragma once
// A fixed list of inactive copies of one template, all made before the first frame: a hand-out gives
// a free copy (inactive) or none when every copy is in use; it never grows. Users give a copy back by
// deactivating it. The explosion, shot, arrow and missile pools are this list under their own names.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace Comun {

class PoolLista {
public:
    // How a pool's copies are made and handed out.
    struct Forma {
        // Copy i is named nombreElemento + i.
        std::string nombreElemento;
        int tamano = 0;
        // The hand-out activates the copy it gives (a missile pool); otherwise the user does.
        bool activarAlEntregar = false;
    };

    // Makes forma.tamano inactive copies of plantilla under padre (null: at the scene's root), in order.
    // Nothing when the list is already filled or there is no template.
    static void Llenar(const Forma& forma, const engine::TemplateRef& plantilla, engine::GameObject* padre,
                       std::vector<engine::Ref<engine::GameObject>>& lista);

    // The first free copy from indice on, wrapping at the end; indice stays on it. A copy that was
    // destroyed counts as busy. None (indice unchanged) after one full pass finds nothing free.
    static engine::GameObject* Entregar(const Forma& forma, std::vector<engine::Ref<engine::GameObject>>& lista,
                                        int& indice);
};

}  // namespace Comun
