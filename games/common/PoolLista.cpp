/*
 * Fills and searches lists that belong to the pools, holding no state of its own: the list and the
 * search position come in by reference.
 */
#include "games/common/PoolLista.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace Comun {

void PoolLista::Llenar(const Forma& forma, const engine::TemplateRef& plantilla, engine::GameObject* padre,
                       std::vector<engine::Ref<engine::GameObject>>& lista) {
    // Refusing a filled list keeps a second call from appending another full set.
    if (!plantilla || !lista.empty()) return;
    lista.reserve(size_t(forma.tamano));
    engine::Transform* bajo = padre ? &padre->transform() : nullptr;
    for (int i = 0; i < forma.tamano; ++i) {
        engine::GameObject* copia = engine::Instantiate(*plantilla, bajo);
        copia->name = forma.nombreElemento + std::to_string(i);
        copia->SetActive(false);
        lista.emplace_back(copia);
    }
}

engine::GameObject* PoolLista::Entregar(const Forma& forma, std::vector<engine::Ref<engine::GameObject>>& lista,
                                        int& indice) {
    const int total = int(lista.size());
    if (total == 0) return nullptr;
    if (indice < 0 || indice >= total) indice = 0;
    const int inicio = indice;
    int k = inicio;
    do {
        engine::GameObject* candidato = lista[size_t(k)].Get();
        // A copy already marked for destruction is passed over even if it is inactive.
        if (candidato && !candidato->isPendingDestroy() && !candidato->activeSelf()) {
            // With 4 copies, indice 2 and copies 2 and 3 busy, the search tries 2, 3 and 0; if 0
            // is free, indice becomes 0.
            indice = k;
            if (forma.activarAlEntregar) candidato->SetActive(true);
            return candidato;
        }
        if (++k == total) k = 0;
    } while (k != inicio);
    return nullptr;
}

}  // namespace Comun
