#pragma once
// Pillars that grow and shrink from the floor or the ceiling, their anchored edge held in place.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace N027_GravityRun {

class Tramo12 : public engine::Component {
public:
    engine::Ref<engine::GameObject> crecidasGO;
    engine::Ref<engine::GameObject> speedsGO;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprs;
    std::vector<int> sentidos;
    // Per pillar: the height of its anchored edge, fixed on the first frame.
    std::vector<float> posiciones;
    float velocidadCreciento = 0.6f;
    float max = 0.7f;
    float min = 0.05f;
    void Awake() override;
    void Start() override;
    void Update() override;
    // Whether a pillar is held by its top edge (else by its bottom edge).
    bool AnclaArriba(size_t i) const;

private:
    std::vector<bool> anclaArriba_;
};

}  // namespace N027_GravityRun
