#pragma once
// A car or a train driving along its lane; it kills a player it touches and removes itself once it
// has left the screen at the far end. A networked component: the networked race sends its picture.
#include "platform/net/NetworkBehaviour.h"

namespace engine {
class Collider2D;
}

namespace N011_Autopista {

class Transporte : public engine::NetworkBehaviour {
public:
    // Past these |y| a vehicle has left the screen.
    static constexpr float kSalidaCoche = 10.f;
    static constexpr float kSalidaTren = 15.f;

    int sentido = -1;
    float velocidad = 0;
    // -1 for a train, else the car's picture in the controller's list.
    engine::SyncVar<int32_t> indiceCoche{this, 0};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

private:
    void PonerVentanas(float largo);
};

}  // namespace N011_Autopista
