#pragma once
// Sliders that sweep up and down across the band, each at its own speed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N027_GravityRun {

class Tramo05 : public engine::Component {
public:
    static constexpr float kLimite = 4.5f;
    engine::Ref<engine::GameObject> deslizantesGO;
    engine::Ref<engine::GameObject> speedsGO;
    std::vector<float> velocidades;
    std::vector<int> sentidos;
    void Awake() override;
    void Update() override;
};

}  // namespace N027_GravityRun
