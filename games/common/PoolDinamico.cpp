/*
 * Keeps reusable copies as children of the pool's own object, with the active flag as the sole
 * record of which are in use. Crear only stores the template and the size; Start makes the copies,
 * and ObtenerElemento adds one when it finds none free. The caller must activate what it receives,
 * since an element left inactive can be handed out again.
 */
#include "games/common/PoolDinamico.h"

#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Comun {

PoolDinamico* PoolDinamico::Crear(const std::string& nombre, engine::TemplateRef plantilla, int tamano) {
    auto* pool = engine::GameObject::Create(nombre)->AddComponent<PoolDinamico>();
    pool->prefabElementoPool = std::move(plantilla);
    pool->sizePool = tamano;
    return pool;
}

void PoolDinamico::Start() {
    for (int k = 0; k < sizePool; ++k) CrearElementoPool();
}

int PoolDinamico::CrearElementoPool() {
    if (!prefabElementoPool) {
        engine::Log::Error("PoolDinamico " + gameObject().name + ": no template to fill the pool with");
        return -1;
    }
    // The child count before the new element is added becomes that element's index.
    const int n = transform().childCount();
    engine::GameObject* elemento = engine::Instantiate(*prefabElementoPool, &transform());
    elemento->name = "elementoPool" + std::to_string(n);
    elemento->SetActive(false);
    return n;
}

engine::GameObject* PoolDinamico::ObtenerElemento() {
    engine::Transform& padre = transform();
    auto hijo = [&padre](int k) -> engine::GameObject* {
        engine::Transform* t = padre.GetChild(k);
        return t ? &t->gameObject() : nullptr;
    };
    if (padre.childCount() == 0) {
        const int nuevo = CrearElementoPool();
        if (nuevo < 0) return nullptr;
        indice = nuevo;
        return hijo(nuevo);
    }
    // The search never starts outside the children, whatever was written to indice.
    if (indice < 0 || indice >= padre.childCount()) indice = 0;
    const int inicio = indice;
    while (true) {
        engine::GameObject* candidato = hijo(indice);
        if (candidato && !candidato->activeSelf()) return candidato;
        if (++indice == padre.childCount()) indice = 0;
        if (indice == inicio) {
            // All are busy: with 3 children and indice 1, the search visits 1, 2 and 0, then
            // creates child 3 and leaves indice at 2.
            const int nuevo = CrearElementoPool();
            if (nuevo < 0) return nullptr;
            if (++indice == padre.childCount()) indice = 0;
            return hijo(nuevo);
        }
    }
}

}  // namespace Comun
