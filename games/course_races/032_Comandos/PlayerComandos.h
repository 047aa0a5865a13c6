#pragma once
// One soldier of the zombie street race: walks on along his heading, fires at a fixed rate, turns
// while his player's button is held (each release reverses the next turn) or by the bot's ray rules,
// takes the street's pickups and loses health while zombies touch him.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Rigidbody2D;
}
namespace Comun {
class BarraVida;
}

namespace N032_Comandos {

class PlayerComandos : public engine::Component {
public:
    static constexpr float kVidaMaxima = 10.f;
    static constexpr float kDuracionVelocidad = 10.f;
    static constexpr float kDuracionDisparo = 20.f;
    // The bot's forward rays and the side rays' offset, and its straight-ahead check.
    static constexpr float kLargoRayo = 2.f;
    static constexpr float kSeparacionRayos = 0.32f;
    static constexpr float kLargoRayoRecto = 0.7f;
    static constexpr float kToleranciaRecto = 2.f;

    engine::Ref<Comun::BarraVida> barraVida;
    int numPlayer = 0;
    // Sense of the next turn: +1 toward +y, -1 toward -y.
    int sentido = -1;
    bool pulsado = false;
    float multiplicadorVelocidad = 1.2f;
    float velocidad = 0;
    float velocidadGiro = 45.f;
    // Game times at which the speed and firing pickups' effects end.
    float temporizadorVelocidad = 0;
    bool aumentoVelocidad = false;
    float minimaFrecuenciaDisparo = 0.5f;
    float frecuenciaDisparo = 0.5f;
    float siguienteDisparo = 0;
    float temporizadorDisparo = 0;
    bool aumentoDisparo = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Paints the soldier in his player's colour and fills his health.
    void AsignarColor();
    void Herir(float valor);
    void Girar();
    void Disparar();
    void Avanzar();
    void IA_UpdateBot2();

    // Heading in degrees, in (-180, 180]: 0 faces -x, positive turned toward +y.
    float Angulo() const { return angulo_; }
    void Orientar(float grados);
    // Along his own x axis: (-cos a, sin a).
    engine::Vector2 Adelante() const;
    // His own up: (sin a, cos a).
    engine::Vector2 Arriba() const;
    float Vida() const;

private:
    engine::Ref<engine::Rigidbody2D> rb;
    float angulo_ = 0;
};

}  // namespace N032_Comandos
