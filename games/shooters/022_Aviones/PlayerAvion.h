#pragma once
// One plane: while its player's button is held it is pushed along its nose and up the screen and its
// nose rises; let go, it falls under gravity and its nose follows the vertical speed. Its speed is
// capped, and leaving the screen sideways it comes back in on the other side.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Rigidbody2D;
}

namespace N022_Aviones {

class PlayerAvion : public engine::Component {
public:
    static constexpr float kEmpuje = 5;
    static constexpr float kSustentacion = 10;
    // Degrees the nose rises each physics step while the button is held.
    static constexpr float kGiroPulsado = 0.8f;
    // Degrees per unit of vertical speed the nose follows each step when let go.
    static constexpr float kGiroCaida = 0.5f;
    // Below this speed a released plane keeps its angle.
    static constexpr float kVelocidadMinimaGiro = 0.5f;

    bool bot = false;
    int numPlayer = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    // The speed cap, in units per second.
    float velocidad = 6;

    void Awake() override;
    void FixedUpdate() override;

private:
    void Volar(bool pulsado);
    void LimitarVelocidad();
    // Mirrors the plane to the other side when it is beyond an edge and moving further out.
    void Envolver();
};

}  // namespace N022_Aviones
