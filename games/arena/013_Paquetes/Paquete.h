#pragma once
// A player's parcel: his own figure picks it up by touching it.
#include "platform/core/Component.h"

namespace N013_Paquetes {

class Paquete : public engine::Component {
public:
    int numPaquete = 0;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N013_Paquetes
