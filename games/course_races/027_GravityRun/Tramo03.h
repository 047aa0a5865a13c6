#pragma once
// A stretch whose pads spread anywhere across its middle.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N027_GravityRun {

class Tramo03 : public engine::Component {
public:
    engine::Ref<engine::GameObject> speedsGO;
    void Awake() override;
};

}  // namespace N027_GravityRun
