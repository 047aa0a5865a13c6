#pragma once
// A figure in the rock arena: a person's steered by his stick, a bot's fleeing the predicted point of
// the nearest rock once it comes within 1.6. A rock's touch kills it, once.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class AudioSource;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace N010_Rocas {

class Jugador : public engine::Component {
public:
    // The bot moves only when the predicted rock is within this distance.
    static constexpr float kDistanciaHuida = 1.6f;

    int player = 0;
    bool bot = false;
    engine::Ref<engine::Rigidbody2D> rb;
    float velocidad = 0;
    float maxVelocidad = 0;
    float velRotacion = 0.2f;
    // The arena's radius around the origin.
    float limite = 3.7f;
    bool muerto = false;
    engine::Ref<engine::AudioSource> aSource;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Pushes the figure along a direction (its length does not count), within its speed and the arena.
    void Moverse(engine::Vector2 direccion);
    // A rock touched it.
    void Muerto();
    // The bot's direction away from a rock body, zero while it is not near.
    engine::Vector2 IA_Evade(const engine::Rigidbody2D& rbPursuer) const;
    engine::Vector2 IA_Flee(engine::Vector2 targetPos) const;

private:
    void Morir();
};

}  // namespace N010_Rocas
