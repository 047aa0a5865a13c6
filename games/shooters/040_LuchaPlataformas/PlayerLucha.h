#pragma once
// One fighter: walks with the stick's side push, jumps with a push toward his up and fires once per
// push toward his down; his gravity side comes from where his stick sits. A bot hunts player 0 with
// rays and a box cast over the platforms. Each hit takes 10 of his life; at none he falls out.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace Comun {
class BarraVida;
}

namespace N040_LuchaPlataformas {

class PlayerLucha : public engine::Component {
public:
    // A destroyed fighter farther than this from y 0 is taken out of the scene.
    static constexpr float kAlturaFuera = 11;
    static constexpr float kDanoDisparo = 10;
    static constexpr float kBloqueoSalto = 0.2f;

    bool bot = false;
    int numPlayer = 0;
    bool facingRight = true;
    float moveForce = 100;
    float maxSpeed = 2;
    float jumpForce = 1100;
    engine::Ref<engine::Collider2D> groundCheck;
    bool grounded = false;
    engine::Ref<engine::Rigidbody2D> rb;
    // The game time before which no jump is taken.
    float temporizadorSalto = 0;
    // A person's gun is locked until his stick comes back from the firing side.
    bool balaBloqueada = false;
    int layerMaskSalto = 0;
    // +1 the right way up, -1 upside down.
    int sentidoJugador = 1;
    engine::Ref<Comun::BarraVida> barraVida;
    bool muerto = false;
    engine::Ref<engine::Animator> anim;

    float IA_alturaTiro = 2.3f;
    float IA_temporizadorBala = 0;
    float IA_frecuenciaBala = 1;
    float IA_puntoDeMira = 0.45f;
    float IA_velocidadX = 2;
    int IA_layerObstaculo = 0;
    bool IA_caminando = false;
    std::array<engine::RaycastHit2D, 10> IA_hits{};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void RecibirDisparo();
    void Disparar();
    void Saltar();
    void Flip();
    void AsignarColor();
    // The bot's decision for this step: its walking input (it may also jump, fire or turn).
    float IA_bot();
    // A platform a bot can jump up to stands within reach above it, and no obstacle.
    bool IA_PuedoSaltar();

    // The fighter's stick read for this step: jump, fire and unlock, then the walking input.
    float LeerPalanca(engine::Vector2 palanca);
    // Whether the bot code steers this fighter now (a bot, or a person's seat handed to it).
    bool PilotadoPorBot() const;

private:
    // The two rays along the facing side against obstacles: from the body and from 2 above it.
    void RayosObstaculo(bool& bajoEnObstaculo, bool& ambos) const;
    float SignoVelocidadX() const;
};

}  // namespace N040_LuchaPlataformas
