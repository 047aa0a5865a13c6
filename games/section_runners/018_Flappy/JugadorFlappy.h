#pragma once
// One flapper of the pipe game: a figure in its player's colour under gravity. A press (or a bot's
// decision) stops it and pushes it against its gravity; players seated on the far side, and half the
// bots, fly upside down. It blinks, untouchable, for a few seconds at the start and after a continue.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace N018_Flappy {

class JugadorFlappy : public engine::Component {
public:
    static constexpr const char* kTag = "G018_JugadorFlappy";

    int numPlayer = 0;
    bool bot = false;
    // The button that made the last flap is still held: one press, one flap.
    bool pulsado = false;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SpriteRenderer> spr;
    float fuerza = 350;
    float finParpadeo = 0;
    float tiempoParpadeo = 4;
    // Pipes and ground do not kill while it is set.
    bool parpadeando = false;
    engine::CoroutineHandle lastRoutine{};
    // +1 upright, -1 upside down (gravity toward the top of the screen).
    int signo = 1;
    // The bot flaps once it has sunk this share of the gap below the gap's centre: a twelfth, so that
    // a flap's rise and the sink before the next decision both stay inside the narrowest gap.
    static constexpr float kFraccionMargen = 1.f / 12.f;
    float IA_margen = 0;
    float IA_frecuenciaPaso = 0.05f;
    float IA_proximoPaso = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Starts the blink, or makes a running one last tiempoParpadeo from now.
    void Parpadear();
    void FinParpadear();
    // A flap: from rest, a push of fuerza against the player's gravity over the next physics step.
    void Subir();
    // One decision of the bot: flap when it has sunk more than a sixth of the gap below the next gap's
    // centre (above it, upside down), now and then letting itself sink further.
    void UpdateBot();

private:
    void PonerColores(float alfa);
};

}  // namespace N018_Flappy
