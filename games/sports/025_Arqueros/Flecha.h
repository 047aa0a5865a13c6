#pragma once
// An arrow of the archers (an element of the arrow pool): a body flying under gravity (toward the top
// of the screen from the upside-down row), pointing along its flight, sticking in the first archer it
// meets and back in the pool 6 s after its launch.
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace N025_Arqueros {

class Flecha : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    int numPlayer = 0;
    bool bot = false;
    bool clavada = false;
    engine::Ref<engine::AudioSource> sonidoDisparo;
    engine::Ref<engine::AudioSource> sonidoClavar;
    engine::Ref<engine::AudioSource> aSource;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    // Launches the arrow from where it stands along its right direction at speed fuerza.
    void Disparar(float fuerza, int numPlayer, bool bot, bool plataformaSuperior);
    void DesactivarFlecha();
    // In flight: launched and not stuck.
    bool volando() const { return volando_ && !clavada; }

private:
    bool volando_ = false;
};

}  // namespace N025_Arqueros
