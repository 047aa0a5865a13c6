#pragma once
// One checkpoint of the circuit, a trigger across the track: a car entering it reports the car's
// number (its place among the cars) and the checkpoint's (its place in the chain).
#include "platform/core/Component.h"

namespace N009_Circuito {

class PuntoControl : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N009_Circuito
