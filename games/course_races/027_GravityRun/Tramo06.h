#pragma once
// Blades that turn about their centres, each at its own speed and way.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N027_GravityRun {

class Tramo06 : public engine::Component {
public:
    engine::Ref<engine::GameObject> aspasGO;
    engine::Ref<engine::GameObject> speedsGO;
    std::vector<float> velocidades;
    // Set on the first frame (1 when turned); nothing reads it.
    int sentido = 0;
    std::vector<int> sentidos;
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace N027_GravityRun
