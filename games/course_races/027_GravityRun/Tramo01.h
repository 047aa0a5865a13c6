#pragma once
// A plain stretch with three sprint pads, each on a random pad row.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace N027_GravityRun {

class Sprint;

class Tramo01 : public engine::Component {
public:
    engine::Ref<Sprint> sprint1;
    engine::Ref<Sprint> sprint2;
    engine::Ref<Sprint> sprint3;
    void Awake() override;
};

}  // namespace N027_GravityRun
