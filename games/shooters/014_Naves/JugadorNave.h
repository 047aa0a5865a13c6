#pragma once
// A player ship of the kill race: a human pushes it with his stick, a bot steers by its box casts
// (step aside from an enemy or bullet above, below or ahead) or by its mode (climb, dive, hold, or
// attack the enemies far enough ahead). It fires on its own every espacioBalas seconds and, once hit,
// blinks for 4 s without firing.
#include <memory>

#include "games/common/SteeringBehaviour2D.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Types.h"

namespace engine {
class AudioSource;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace N014_Naves {

class JugadorNave : public engine::Component {
public:
    static constexpr const char* kTag = "G014_JugadorNave";

    // Steered by the bot code: a bot, or a person's seat handed to the bot.
    bool bot = false;
    int numPlayer = 0;
    float aceleracion = 200;
    float maxVelocidad = 400;
    float proximaBala = 0;
    float espacioBalas = 0.75f;
    float finParpadeo = 0;
    float tiempoParpadeo = 4;
    bool parpadeando = false;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SpriteRenderer> spr;
    float IA_maxVelocity = 400;
    float IA_maxForce = 200;
    float IA_distaciaEsquivar = 4;
    float IA_distanciaAtacar = 7.5f;
    float IA_siguienteCambio = 0;
    int IA_estado = 3;
    // Declared for the bot's steering behaviours; this bot steers by its own casts and leaves it empty.
    std::unique_ptr<Comun::SteeringBehaviour2D> IA_steering;
    engine::CoroutineHandle lastRoutine;
    engine::Ref<engine::AudioSource> aSource;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& otro) override;

    // Hit: blinks (4 s from this hit) and holds its fire; the hit sound plays once per blink.
    void Parpadear();
    void FinParpadear();
    void Disparar();
    void UpdateJugador();
    // The bot's force this physics step, before it is normalised and applied (also for the tests).
    engine::Vector2 FuerzaBot();
    void UpdateBot();

private:
    // The ship's own colour, full alpha.
    void Colorear();
};

}  // namespace N014_Naves
