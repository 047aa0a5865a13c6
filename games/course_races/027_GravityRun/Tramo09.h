#pragma once
// Columns that rise and sink slowly by limite about the middle, neighbours in opposite ways.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N027_GravityRun {

class Tramo09 : public engine::Component {
public:
    engine::Ref<engine::GameObject> columnasGO;
    engine::Ref<engine::GameObject> speedsGO;
    std::vector<float> velocidades;
    std::vector<int> sentidos;
    float limite = 0.8f;
    float velocidad = 1.f;
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace N027_GravityRun
