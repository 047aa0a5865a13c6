#pragma once
// A car or the train on its lane: drives up (sentido -1) or down (+1) and goes once off the road.
#include "platform/core/Component.h"

namespace N013_Paquetes {

class Vehiculo : public engine::Component {
public:
    // Beyond these heights a car and the train are gone.
    static constexpr float kSalidaCoche = 10.f;
    static constexpr float kSalidaTren = 15.f;

    int sentido = -1;
    float velocidad = 0;
    // -1 for the train, else the car picture's index.
    int indiceCoche = 0;

    void Start() override;
    void Update() override;
};

}  // namespace N013_Paquetes
