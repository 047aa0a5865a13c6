#pragma once
// A bullet of the elimination shooter: flies straight, puts out the first ship it touches, stops at a
// box, and is gone once well past the playfield. It does not know who fired it.
#include "platform/core/Component.h"
#include "platform/core/Types.h"

namespace engine {
class Collider2D;
}

namespace N000_Disparos {

class Bala : public engine::Component {
public:
    static constexpr const char* kTagCaja = "G000_Caja";

    float velocidaBala = 5;
    engine::Vector2 direccion{1, 0};

    // Sets the direction of flight and turns the bullet's x axis along it.
    void AsignarDireccion(engine::Vector2 dir);

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;
};

}  // namespace N000_Disparos
