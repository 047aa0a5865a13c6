#pragma once
// Rubble on the street: the template's obstacles nudged a little and turned at random.
#include "games/course_races/032_Comandos/TramoComandos.h"

namespace N032_Comandos {

class Tramo01 : public TramoComandos {
public:
    void ColocarObstaculos();
    void Start() override;
};

}  // namespace N032_Comandos
