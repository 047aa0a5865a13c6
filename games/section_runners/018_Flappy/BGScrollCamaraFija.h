#pragma once
// The looping background under a camera that never moves: the two copies drift at their own speed
// and the one that has left the screen by more than distanciaBorde jumps beyond the other.
#include "games/common/BGScroll.h"

namespace N018_Flappy {

class BGScrollCamaraFija : public Comun::BGScroll {
public:
    // Measures the edge the copies leave by (right when drifting right, left otherwise), then lays
    // the copies.
    void Start() override;
};

}  // namespace N018_Flappy
