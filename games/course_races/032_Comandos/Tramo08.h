#pragma once
// A fuel depot: every barrel stays, at a random height; scattered pickups.
#include "games/course_races/032_Comandos/TramoComandos.h"

namespace N032_Comandos {

class Tramo08 : public TramoComandos {
public:
    void Start() override;
};

}  // namespace N032_Comandos
