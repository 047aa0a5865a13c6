#pragma once
// One ship of the spinning ship battle: it spins while its button is up and flies straight ahead while
// held, each release reversing the spin; it wraps at the playfield's edges. Its bot flies at the
// nearest pick-up, and during a burst turns on the nearest ship it can hurt.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Types.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine

namespace N023_DisparoNaves {

class PlayerDisparoNaves : public engine::Component {
public:
    static constexpr const char* kTag = "G023_PlayerDisparoNaves";

    engine::Ref<engine::Rigidbody2D> rb;
    float velocidad = 3.5f;
    float velocidadGiro = 240;
    // +1 spins counter-clockwise, -1 clockwise.
    float sentido = 1;
    bool avanzando = false;
    // A bot's ship (its shots do not hurt other bots). Set by the controller.
    bool bot = false;
    // Steered by the bot code: a bot, or a person's seat handed to the bot.
    bool pilotadoPorBot = false;
    int numPlayer = 0;
    float accurateBordes = 0.25f;
    engine::CoroutineHandle lastRoutine;
    bool IA_disparando = false;
    engine::Vector2 IA_objetivo{0, 0};
    engine::Ref<engine::AudioSource> aSource;
    engine::Ref<engine::AudioSource> sonidoCircular;
    engine::Ref<engine::AudioSource> sonidoLineal;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // The pick-ups' effects: a burst of ten shots ahead, or a ring of eight.
    void DispararLineal();
    void DispararCircular();
    static engine::Vector2 RotarVector2D(engine::Vector2 v, float angle);
    engine::Vector2 Frente() const;

private:
    void Envolver();
    void Avanzar();
    void Girar();
    void SoltarBoton();
    void UpdateBot();
    bool IA_Objetivo(engine::Vector2& objetivo) const;
    bool Disparar(engine::Vector2 direccion);
    static engine::Routine RutinaDisparo(engine::Ref<PlayerDisparoNaves> nave);
};

}  // namespace N023_DisparoNaves
