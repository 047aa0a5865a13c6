#pragma once
// Rows that slide back and forth along the section, within limite of its middle.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N027_GravityRun {

class Tramo08 : public engine::Component {
public:
    engine::Ref<engine::GameObject> filasGO;
    engine::Ref<engine::GameObject> speedsGO;
    std::vector<float> velocidades;
    std::vector<int> sentidos;
    float limite = 15.f;
    void Awake() override;
    void Update() override;
};

}  // namespace N027_GravityRun
