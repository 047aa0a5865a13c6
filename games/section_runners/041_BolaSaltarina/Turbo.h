#pragma once
// A speed pad: a ball still in the race that enters its trigger is launched along the pad's right.
#include "platform/core/Component.h"

namespace N041_BolaSaltarina {

class Turbo : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N041_BolaSaltarina
