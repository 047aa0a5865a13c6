#pragma once
// The states of a runner of the elimination race.

namespace N039_FallChicos {

enum class EstadosPlayer : int {
    normal = 0,   // racing
    cayendo = 1,  // falling; back at the checkpoint when the fall ends
    meta = 2,     // across the goal line
};

}  // namespace N039_FallChicos
