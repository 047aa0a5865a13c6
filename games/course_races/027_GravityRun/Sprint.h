#pragma once
// A sprint pad: a runner that enters it runs 1.5 times as fast for two seconds.
#include "platform/core/Component.h"

namespace N027_GravityRun {

class Sprint : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N027_GravityRun
