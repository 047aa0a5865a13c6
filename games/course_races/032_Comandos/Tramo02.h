#pragma once
// A narrow alley: its barriers stay as laid out; fewer zombies, no pickups, no barrels.
#include "games/course_races/032_Comandos/TramoComandos.h"

namespace N032_Comandos {

class Tramo02 : public TramoComandos {
public:
    void Start() override;
};

}  // namespace N032_Comandos
