#pragma once
// The scene's shot pool: 100 inactive copies made before the first frame, handed out one at a
// time through the scene's single instance, none when all are flying.
#include <vector>

#include "games/common/PoolLista.h"
#include "platform/core/Component.h"

namespace Comun {

class PoolDisparos : public engine::Component {
public:
    static inline engine::Ref<PoolDisparos> instance;
    static const PoolLista::Forma kForma;

    engine::TemplateRef prefabDisparo;
    engine::Ref<engine::GameObject> disparosGO;
    int sizePool = 0;
    std::vector<engine::Ref<engine::GameObject>> listaDisparos;
    int indice = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A free shot, still inactive, or null.
    engine::GameObject* ObtenerDisparo();
};

}  // namespace Comun
