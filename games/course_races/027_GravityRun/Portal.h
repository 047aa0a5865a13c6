#pragma once
// A portal of a group (the children of one parent): whatever enters it comes out half a unit right
// of a portal of the group drawn at random, this one included.
#include "platform/core/Component.h"

namespace N027_GravityRun {

class Portal : public engine::Component {
public:
    static constexpr float kSalida = 0.5f;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N027_GravityRun
