#pragma once
// Crushers: floor and ceiling blocks in pairs that open and close like jaws, never nearer than distancia.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N027_GravityRun {

class Tramo07 : public engine::Component {
public:
    engine::Ref<engine::GameObject> sueloGO;
    engine::Ref<engine::GameObject> techoGO;
    engine::Ref<engine::GameObject> speedsGO;
    std::vector<float> velocidadesSuelo;
    std::vector<int> sentidosSuelo;
    std::vector<float> velocidadesTecho;
    std::vector<int> sentidosTecho;
    float limite = 7.5f;
    float distancia = 9.f;
    void Awake() override;
    void Update() override;
};

}  // namespace N027_GravityRun
