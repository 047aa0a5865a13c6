#pragma once
// A long stretch whose pads spread along its whole length.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N027_GravityRun {

class Tramo04 : public engine::Component {
public:
    engine::Ref<engine::GameObject> speedsGO;
    void Awake() override;
};

}  // namespace N027_GravityRun
