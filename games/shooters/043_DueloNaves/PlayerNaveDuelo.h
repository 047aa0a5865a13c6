#pragma once
// One ship of the dogfight: a human steers it with his stick, a bot by its own two modes (attack the
// nearest ship it can hurt, or dodge the nearest bullet of another ship). It fires on its own along
// the way it faces, takes power-ups, and loses 10 life at each hit unless its shield is on.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Types.h"
#include "platform/render/Sprite.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace Comun {
class BarraVida;
}

namespace N043_DueloNaves {

enum class IA_Estados { defendiendo = 0, atacando = 1 };

class PlayerNaveDuelo : public engine::Component {
public:
    static constexpr const char* kTag = "G043_PlayerNaveDuelo";
    static constexpr float kDanoPorImpacto = 10;
    static constexpr float kDuracionEscudo = 10;

    int numPlayer = 0;
    // A bot's ship: its bullets do not harm other bots, and it is no target for them.
    bool bot = false;
    // Steered by the bot code: a bot, or a person's seat handed to the bot.
    bool pilotadoPorBot = false;
    int tipoNave = 0;
    bool facingRight = true;
    engine::Ref<engine::GameObject> escudo;
    bool escudoActivo = false;
    float temporizadorEscudo = 0;
    float temporizadorBala = 0;
    float frecuenciaBala = 1;
    float velocidad = 3;
    engine::Ref<Comun::BarraVida> barraVida;
    std::vector<engine::Sprite> spriteNaves;
    engine::Ref<engine::SpriteRenderer> spr;
    int balaActual = 0;
    std::array<engine::Vector2, 6> puntosDisparo{};
    std::array<engine::Vector2, 6> puntosTrail{};
    IA_Estados IA_estado = IA_Estados::atacando;
    float IA_temporizadorEstado = 0;
    float IA_distanciaAtaque = 0;
    float IA_temporizadorEscape = 0;
    engine::Vector2 IA_dirEscape{0, 0};

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Its look from numPlayer and tipoNave: marker colour, ship sprite, muzzle and trail points.
    void AsignarColor();
    void Flip();
    void RecogerMejora(int tipoMejora);
    void RecibirDisparo();
    void Revivir();
    void SwitchEscudo(bool activo);
    // Full life again (the continue).
    void RellenarVida();
    float Vida() const;

    // The bot's steering this frame, before its speed factor (also for the tests).
    engine::Vector2 DireccionBot();
    void GestionarEstado();

private:
    void Disparar();
    // The nearest ship still flying that this ship's bullets can hurt; null when none.
    PlayerNaveDuelo* Objetivo() const;
    engine::Ref<engine::Collider2D> col;
    engine::Ref<engine::Rigidbody2D> rb;
};

}  // namespace N043_DueloNaves
