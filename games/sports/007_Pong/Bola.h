#pragma once
// The ring pong's ball: its speed grows from 0.5 by 1 u/s each second up to 10, then by 0.1 up to 20;
// the ring turns it 2 degrees at each touch; a goal counts against its owner and serves again.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Rigidbody2D;
}

namespace N007_Pong {

class Bola : public engine::Component {
public:
    static constexpr const char* kTagToro = "G007_Toro";
    static constexpr const char* kTagPorteria = "G007_Porteria";
    static constexpr float kVelocidadSaque = 0.5f;
    static constexpr float kGiroToro = 2;

    engine::Ref<engine::Rigidbody2D> rb;
    float maxVelocity = 10;
    float aceleracion = 1;
    float maxVelocity2 = 20;
    float aceleracion2 = 0.1f;
    float velocidadActual = kVelocidadSaque;
    float aceleracionActual = 1;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void IniciarVelocidad();
    // From the centre at rest, pushed once toward a random direction.
    void Sacar();
    static engine::Vector2 RotarVector(engine::Vector2 v, float angulo);
};

}  // namespace N007_Pong
