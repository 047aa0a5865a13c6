#pragma once
// An open stretch of street: nothing in the way, scattered pickups.
#include "games/course_races/032_Comandos/TramoComandos.h"

namespace N032_Comandos {

class Tramo06 : public TramoComandos {
public:
    void Start() override;
};

}  // namespace N032_Comandos
