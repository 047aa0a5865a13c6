#pragma once
// One car of the circuit race: it turns a tenth of the way to its stick's direction each physics step
// and is pushed along its heading by the stick's deflection and by its own speed; its drag sets the
// top speed.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine

namespace N009_Circuito {

class Coche : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vector2 direccion{0, 0};
    engine::Ref<engine::AudioSource> audioS;
    float maximaVelocidad = 10;
    float aceleracion = 5;
    float derrape = 2;
    float velocidadGiro = 0.1f;

    void Awake() override;
    void FixedUpdate() override;

    void AsignarColor(engine::Color color);
    void Direccion(engine::Vector2 dir) { direccion = dir; }
    void NuevaVuelta();
};

}  // namespace N009_Circuito
