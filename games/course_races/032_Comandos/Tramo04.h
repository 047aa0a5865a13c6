#pragma once
// Road works: cones and barrels stay as laid out; the pickups are scattered.
#include "games/course_races/032_Comandos/TramoComandos.h"

namespace N032_Comandos {

class Tramo04 : public TramoComandos {
public:
    void Start() override;
};

}  // namespace N032_Comandos
