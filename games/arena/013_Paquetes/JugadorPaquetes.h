#pragma once
// A delivery figure: a person's steered by his stick, a bot's by the steering behaviours toward its
// parcel and back to its zone. Carrying slows it; a vehicle knocks the parcel back to the slots.
#include <memory>

#include "games/common/SteeringBehaviour2D.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class Rigidbody2D;
class AudioSource;
}  // namespace engine

namespace N013_Paquetes {

class JugadorPaquetes : public engine::Component {
public:
    // The field's rows stay within this height.
    static constexpr float kLimiteY = 4.f;

    bool bot = false;
    int numPlayer = 0;
    float aceleracionOriginal = 180, maxVelocidadOriginal = 380, velRotacionOriginal = 2;
    float aceleracion = 0, maxVelocidad = 0, velRotacion = 0;
    // A person's multiplier while carrying.
    float factor = 0.8f;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::GameObject> miPaquete;
    engine::Vector3 IA_posObjetivo{0, 0, 0};
    engine::Vector3 IA_recogidaObjetivo{0, 0, 0};
    std::unique_ptr<Comun::SteeringBehaviour2D> IA_steering;
    float IA_maxVelocity = 6, IA_maxForce = 4, IA_factor = 0.8f;
    engine::Ref<engine::AudioSource> aSource;
    // The body's linear drag under a person's stick (it stops when let go) and under the bot's
    // steering (which brakes by itself).
    float dragPersona = 2.f, dragBot = 0.6f;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& choque) override;

    bool Cargando() const { return bool(miPaquete); }
    void CogerPaquete(engine::GameObject& paquete);
    void CaerPaquete();
    void EntregarPaquete();

private:
    // The bot takes the figure over: its steering toward the current target, at the limits of its load.
    void TomarBot();
    void UpdateJugador();
    void UpdateBot();
    void BuscarPaqueteObjetivo();
    void VelocidadesOriginales();
    // The parcel back into a slot and the full speed back; false when nothing was carried.
    bool DevolverPaquete();
    // A bot heads for its parcel again, its limits multiplied.
    void VolverAPorPaquete(float multiplicador);
    void LimitesBot(float multiplicador);
};

}  // namespace N013_Paquetes
