#pragma once
// One big-heads player: the stick up jumps (at most every 0.3 s), down kicks a ball low in front of
// him (at most every 0.5 s), sideways walks by a force up to a speed cap; only on the ground jumps
// and kicks happen. A bot's stick is idle.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Rigidbody2D;
}

namespace N033_Cabezudos {

class PlayerCabezudo : public engine::Component {
public:
    int numPlayer = 0;
    bool bot = false;
    engine::Ref<engine::Rigidbody2D> rb;
    float fuerzaSalto = 5;
    float fuerzaDesplazamiento = 30;
    float maximaVelocidad = 2;
    float fuerzaGolpeo = 0.1f;
    float posSuelo = -2.5f;
    float siguienteSalto = 0;
    float siguienteGolpeo = 0;
    bool porteriaIzquierda = true;

    void Awake() override;
    void FixedUpdate() override;

    void UpdateJugador();
    // Kicks the ball when it is low in front of him and close; true when it did.
    bool GolpearPie(bool porteriaIzquierda);
    bool EnSuelo() const;
};

}  // namespace N033_Cabezudos
