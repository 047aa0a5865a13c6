#pragma once
// A dodger: a person's pushed by his stick, a bot's fleeing the predicted point of the nearest ball;
// both stay within their square and blink for 2 s after each hit.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace N019_Esquivar {

class JugadorEsquivar : public engine::Component {
public:
    static constexpr float kDistanciaHuida = 2.6f;

    bool bot = false;
    int numPlayer = 0;
    float aceleracionOriginal = 680, maxVelocidadOriginal = 680, velRotacionOriginal = 2;
    float aceleracion = 0, maxVelocidad = 0, velRotacion = 0;
    float limite = 2.7f;
    engine::Ref<engine::Rigidbody2D> rb;
    float IA_maxForce = 20;
    engine::Ref<engine::AudioSource> aSource;
    float finParpadeo = 0;
    float tiempoParpadeo = 2;
    bool parpadeando = false;
    engine::CoroutineHandle lastRoutine;
    engine::Ref<engine::SpriteRenderer> spr;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Toque();
    void Parpadear();
    void FinParpadear();
    void Moverse(engine::Vector2 fuerza);
    engine::Vector2 IA_Flee(engine::Vector2 targetPos) const;
};

}  // namespace N019_Esquivar
