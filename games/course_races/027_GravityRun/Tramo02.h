#pragma once
// A stretch whose pads spread over its first part; its crates stand only in a turned copy.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N027_GravityRun {

class Tramo02 : public engine::Component {
public:
    engine::Ref<engine::GameObject> speedsGO;
    engine::Ref<engine::GameObject> cajasGO;
    void Awake() override;
    void Start() override;
};

}  // namespace N027_GravityRun
