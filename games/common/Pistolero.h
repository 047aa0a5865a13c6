#pragma once
// A gunner on a runner section: silent until the leader comes within 70 units, then it sends a bullet
// from the engine's bullet pool every frecuenciaDisparo seconds for as long as its section lives.
#include "platform/core/Component.h"

namespace Comun {

class Pistolero : public engine::Component {
public:
    static constexpr float kDistanciaDespertar = 70;

    bool disparando = false;
    // Game time of the next shot.
    float temporizadorDisparo = 0;
    float frecuenciaDisparo = 1.5f;

    void Update() override;
};

}  // namespace Comun
