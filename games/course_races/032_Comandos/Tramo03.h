#pragma once
// Skips pushed across the street: each obstacle at a random height and turned at random.
#include "games/course_races/032_Comandos/TramoComandos.h"

namespace N032_Comandos {

class Tramo03 : public TramoComandos {
public:
    void ColocarObstaculos();
    void Start() override;
};

}  // namespace N032_Comandos
