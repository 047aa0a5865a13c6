#pragma once
// A pair of pipes: child 0 below, child 1 above, each with its inner end at the pair's centre. At its
// start the pair opens its gap and takes the next step of the gaps' random walk; then it slides left
// and is removed two units beyond the left edge.
#include "platform/core/Component.h"

namespace N018_Flappy {

class Tuberia : public engine::Component {
public:
    float velocidad = 2;
    float huecoMinimo = 3;
    float minDiferenciaDesplazamiento = 0.5f;
    float maxDiferenciaDesplazamiento = 0;
    float limitePosicion = 3.5f;
    // The highest centre of a gap: limitePosicion less half the gap.
    float limitePosicionTuberia = 0;
    float posicion = 0;

    void Start() override;
    void Update() override;

    // One step of the walk from the previous centre: `paso` up or down, turned back when it would leave
    // the band [-limite, limite].
    static float SiguientePosicion(float anterior, float paso, bool sube, float limite);
};

}  // namespace N018_Flappy
