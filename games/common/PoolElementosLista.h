#pragma once
// The list pool as a scene singleton with the common field names (a template, a parent, the list and
// the search position): a game's pool class derives from it with itself as D and states its own
// form as D::kForma (element name, size, whether the hand-out activates).
#include <vector>

#include "games/common/PoolLista.h"
#include "games/common/SingletonEscena.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Comun {

template <class D>
class PoolElementosLista : public engine::Component {
public:
    static inline engine::Ref<D> instance;

    engine::TemplateRef prefabElementoPool;
    engine::Ref<engine::GameObject> elementosGO;
    int sizePool = 0;
    std::vector<engine::Ref<engine::GameObject>> listaElementos;
    int indice = 0;

    void Awake() override { RegistrarInstancia(instance, static_cast<D*>(this)); }
    void Start() override {
        sizePool = D::kForma.tamano;
        PoolLista::Llenar(D::kForma, prefabElementoPool, elementosGO.Get(), listaElementos);
    }
    void OnDestroy() override { SoltarInstancia(instance, static_cast<const D*>(this)); }

    // A free element (still inactive, unless the form activates it), or null.
    engine::GameObject* ObtenerElemento() { return PoolLista::Entregar(D::kForma, listaElementos, indice); }

    // What the scene's pool keeps its elements under (an element handed back or let go returns there);
    // null without a pool or a parent.
    static engine::Transform* Padre() {
        const D* pool = instance.Get();
        return pool && pool->elementosGO ? &pool->elementosGO->transform() : nullptr;
    }
};

}  // namespace Comun
