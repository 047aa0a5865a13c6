#pragma once
// A bullet of the lane game's guns (an element of the bullet pool): flies along its row towards the
// opponent and goes back to the pool beyond the board. Its force is what it takes off an attacker.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class SpriteRenderer;
}

namespace G031_AtaqueDefensa {

class Bala : public engine::Component {
public:
    float velocidad = 1;
    float fuerzaAtaque = 1;
    int numPlayer = 0;
    // +1 for red, -1 for blue.
    int sentido = 1;
    engine::Ref<engine::SpriteRenderer> spr;
    engine::Vector3 escalaInicial{1, 1, 1};

    void Awake() override;
    void Update() override;

    // Ready for a side: force 1, its first scale, its direction and its side's colour.
    void AsignarBalaJugador(int nPlayer);
};

}  // namespace G031_AtaqueDefensa
