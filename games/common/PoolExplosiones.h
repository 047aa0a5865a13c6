#pragma once
// The scene's explosion pool: 50 inactive copies made before the first frame, handed out one at a
// time through the scene's single instance, none when all are showing.
#include <vector>

#include "games/common/PoolLista.h"
#include "platform/core/Component.h"

namespace Comun {

class PoolExplosiones : public engine::Component {
public:
    static inline engine::Ref<PoolExplosiones> instance;
    static const PoolLista::Forma kForma;

    engine::TemplateRef prefabElementoPool;
    engine::Ref<engine::GameObject> elementosGO;
    int sizePool = 0;
    std::vector<engine::Ref<engine::GameObject>> listaElementos;
    int indice = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A free explosion, still inactive, or null.
    engine::GameObject* ObtenerElemento();
};

}  // namespace Comun
