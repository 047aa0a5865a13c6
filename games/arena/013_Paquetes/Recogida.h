#pragma once
// A player's delivery zone: his figure delivers a carried parcel by bumping into it.
#include "platform/core/Component.h"

namespace N013_Paquetes {

class Recogida : public engine::Component {
public:
    int numRecogida = 0;
};

}  // namespace N013_Paquetes
