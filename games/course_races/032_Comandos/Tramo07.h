#pragma once
// A park walk beside the street: nothing in the way, scattered pickups.
#include "games/course_races/032_Comandos/TramoComandos.h"

namespace N032_Comandos {

class Tramo07 : public TramoComandos {
public:
    void Start() override;
};

}  // namespace N032_Comandos
