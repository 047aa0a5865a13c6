/*
 * Drives one fighter on each physics step: FixedUpdate senses the ground, takes a walking input
 * from either the stick (LeerPalanca) or the bot code (IA_bot), and turns it into a capped
 * sideways push. Jumps, shots and turns happen inside those two readers, through Saltar, Disparar
 * and Flip. sentidoJugador ties it together: it sets the gravity side, the jump direction and
 * which stick push means up, and must be set before Start runs. RecibirDisparo ends the fighter's
 * play and reports it to the game once.
 */
#include "games/shooters/040_LuchaPlataformas/PlayerLucha.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "games/common/BarraVida.h"
#include "games/common/JuegoComun.h"
#include "games/common/PoolDinamico.h"
#include "games/shooters/040_LuchaPlataformas/BalaJugador.h"
#include "games/shooters/040_LuchaPlataformas/G040_LuchaPlataformas.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace N040_LuchaPlataformas {

using engine::Layers;

namespace {
G040_LuchaPlataformas* Juego() { return G040_LuchaPlataformas::instance.Get(); }
constexpr float kLargoRayo = 0.8f;
constexpr float kAlturaRayoAlto = 2;
}  // namespace

void PlayerLucha::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    anim = GetComponent<engine::Animator>();
}

void PlayerLucha::Start() {
    // These values replace whatever the fields held, so a different setting given before Start
    // does not last.
    moveForce = 100;
    maxSpeed = 2;
    jumpForce = 1100;
    if (sentidoJugador > 0) {
        gameObject().layer = Layers::miLayer0;
        // Fighters of both sides count as ground, but only his own side's platforms do: layer 2
        // here, layer 3 for the upside-down side, matching the layer pairs the game sets to ignore
        // each other.
        layerMaskSalto = Layers::MaskOf({Layers::miLayer0, Layers::miLayer1, Layers::miLayer2});
        facingRight = true;
    } else {
        gameObject().layer = Layers::miLayer1;
        layerMaskSalto = Layers::MaskOf({Layers::miLayer0, Layers::miLayer1, Layers::miLayer3});
        if (rb) rb->SetGravityScale(-rb->gravityScale());
        // The half turn puts his feet toward the ceiling and also swaps left and right, which is
        // why facingRight starts false on this side.
        transform().Rotate({0, 0, 180});
        facingRight = false;
    }
    // The feet sense the ground on the fighter's own layer.
    if (groundCheck) groundCheck->gameObject().layer = gameObject().layer;
    AsignarColor();
    // Every fighter carries the bot's settings, so a seat handed to the bot plays as the bots do.
    IA_frecuenciaBala = 1;
    IA_puntoDeMira = 0.45f;
    IA_alturaTiro = 2.3f;
    IA_velocidadX = 2;
    IA_layerObstaculo = Layers::MaskOf({Layers::miLayer2, Layers::miLayer3, Layers::miLayer4});
}

void PlayerLucha::AsignarColor() {
    // The children are found by position: 0 is the muzzle used by Disparar, 1 the shirt, 5 the
    // trail. Reordering them in the template would colour the wrong parts.
    const engine::Color color = Comun::Globales().ColorJugador(numPlayer);
    engine::Transform& t = transform();
    if (engine::Transform* camiseta = t.GetChild(1))
        if (auto* sprite = camiseta->gameObject().GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    if (engine::Transform* estela = t.GetChild(5))
        if (auto* trail = estela->gameObject().GetComponent<engine::TrailRenderer>()) {
            trail->startColor = color;
            trail->endColor = engine::Color(color.r, color.g, color.b, 0);
        }
}

bool PlayerLucha::PilotadoPorBot() const {
    const G040_LuchaPlataformas* juego = Juego();
    // The game is asked each time because a seat can pass to the bot during play; the fighter's
    // own flag serves only when there is no game.
    return juego ? juego->EsBot(numPlayer) : bot;
}

void PlayerLucha::FixedUpdate() {
    G040_LuchaPlataformas* juego = Juego();
    if (!juego || !juego->jugando || !rb) return;
    // His colliders are off by now, so no platform stops him; past 11 units from y 0, on either
    // side, he is switched off.
    if (muerto && std::fabs(transform().position().y) > kAlturaFuera) {
        gameObject().SetActive(false);
        return;
    }
    grounded = groundCheck && groundCheck->IsTouchingLayers(layerMaskSalto);
    const float x = PilotadoPorBot() ? IA_bot() : LeerPalanca(juego->Direccion(numPlayer));
    if (anim) {
        anim->SetBool("grounded", grounded);
        anim->SetBool("moviendo", x != 0 && grounded);
    }
    engine::Vector2 v = rb->velocity();
    // The product is the speed along the push, so braking is never refused. A full stick (1) stops
    // pushing at speed 2; a bot's input of 2 stops at speed 1, since 2 * 1 is no longer below 2.
    if (maxSpeed > x * v.x) rb->AddForce({x * moveForce, 0});
    v = rb->velocity();
    // One step's push can overshoot the cap, so the sideways speed is cut back with its sign kept
    // and the vertical speed untouched.
    if (std::fabs(v.x) > maxSpeed) rb->SetVelocity({std::copysign(maxSpeed, v.x), v.y});
    if ((x > 0 && !facingRight) || (x < 0 && facingRight)) Flip();
}

float PlayerLucha::LeerPalanca(engine::Vector2 palanca) {
    // Toward his own up he jumps, toward his own down he fires; coming back unlocks the gun.
    const float y = palanca.y * float(sentidoJugador);
    // For an upside-down fighter a stick at y -0.8 becomes 0.8 and jumps. Between -0.25 and 0.5
    // the stick only walks and unlocks the gun.
    if (y > 0.5f && grounded) Saltar();
    if (y < -0.25f) Disparar();
    else balaBloqueada = false;
    return palanca.x;
}

void PlayerLucha::Saltar() {
    // The 0.2 s lock stops a second push while the feet may still sense the ground after take-off.
    // Being grounded is not tested here: the callers do that.
    if (!rb || engine::Time::time() <= temporizadorSalto) return;
    // Clearing the vertical speed first gives every jump the same strength, whatever the fighter
    // was doing before.
    rb->SetVelocity({rb->velocity().x, 0});
    rb->AddForce({0, jumpForce * float(sentidoJugador)});
    temporizadorSalto = engine::Time::time() + kBloqueoSalto;
}

void PlayerLucha::Disparar() {
    // A fighter already destroyed fires no more while he falls out.
    if (balaBloqueada || muerto) return;
    G040_LuchaPlataformas* juego = Juego();
    Comun::PoolDinamico* pool = juego ? juego->poolBalas.Get() : nullptr;
    engine::GameObject* go = pool ? pool->ObtenerElemento() : nullptr;
    BalaJugador* bala = go ? go->GetComponent<BalaJugador>() : nullptr;
    // With no bullet to be had, neither the lock nor the bot's timer is set, so the next step may
    // try again.
    if (!bala) return;
    bala->AsignarBalaJugador(*this);
    engine::Transform* boca = transform().GetChild(0);
    const engine::Vector3 salida = boca ? boca->position() : transform().position();
    bala->InicializarBala(salida, sentidoJugador * (facingRight ? 1 : -1));
    // A bot is paced by time, which IA_bot checks before calling; a person by the lock that
    // LeerPalanca opens.
    if (PilotadoPorBot()) IA_temporizadorBala = engine::Time::time() + IA_frecuenciaBala;
    else balaBloqueada = true;
    if (anim) anim->SetTrigger("disparar");
}

void PlayerLucha::Flip() {
    facingRight = !facingRight;
    engine::Vector3 escala = transform().localScale();
    // Mirroring the root carries the children along, so the muzzle changes sides with the body.
    escala.x = -escala.x;
    transform().SetLocalScale(escala);
}

void PlayerLucha::RecibirDisparo() {
    if (muerto || !barraVida) return;
    barraVida->vida -= kDanoDisparo;
    if (barraVida->vida > 0) return;
    // Set before the game is told, so later hits return at the top and Morir is called once. A
    // life of 25 goes 15, 5, -5 and ends on the third hit.
    muerto = true;
    transform().Rotate({0, 0, 45});
    for (engine::Collider2D* collider : GetComponentsInChildren<engine::Collider2D>()) collider->SetEnabled(false);
    if (G040_LuchaPlataformas* juego = Juego()) juego->Morir(numPlayer);
}

// Standing still, or having no body, counts as moving right.
float PlayerLucha::SignoVelocidadX() const { return rb && rb->velocity().x < 0 ? -1.f : 1.f; }

void PlayerLucha::RayosObstaculo(bool& bajoEnObstaculo, bool& ambos) const {
    const engine::Vector2 p = transform().position2D();
    const engine::Vector2 frente{facingRight ? 1.f : -1.f, 0};
    const engine::RaycastHit2D bajo = engine::Physics2D::Raycast(p, frente, kLargoRayo, IA_layerObstaculo);
    const engine::RaycastHit2D alto = engine::Physics2D::Raycast(p + engine::Vector2{0, kAlturaRayoAlto}, frente, kLargoRayo, IA_layerObstaculo);
    bajoEnObstaculo = bajo && bajo.collider->gameObject().CompareTag(G040_LuchaPlataformas::kTagObstaculo);
    // A low hit alone means something to jump over; both mean a wall. The tag is asked only of the
    // low hit, while the high one may be anything in the mask.
    ambos = bajo && alto;
}

float PlayerLucha::IA_bot() {
    const G040_LuchaPlataformas* juego = Juego();
    const PlayerLucha* objetivo = juego ? juego->Luchador(0) : nullptr;
    if (!objetivo) return 0;
    const float ahora = engine::Time::time();
    const engine::Vector2 d = objetivo->transform().position2D() - transform().position2D();
    // Level with the target: fire when facing him, else turn toward him.
    if (std::fabs(d.y) < IA_puntoDeMira) {
        if ((d.x > 0.3f && facingRight) || (d.x < -0.3f && !facingRight)) {
            if (ahora > IA_temporizadorBala) Disparar();
        } else {
            engine::Log::Message("FLIP A");
            Flip();
        }
        // A zero input keeps him in place and stops FixedUpdate from undoing the turn just made.
        return 0;
    }
    if (grounded && std::fabs(d.y) > 0.1f) {
        const bool haciaSuArriba = sentidoJugador > 0 ? d.y > 0 : d.y < 0;
        // A target 1.5 above is worth a jump, as rising brings the bot level to fire; one 3 above
        // is left to the climbing code below.
        if (haciaSuArriba && std::fabs(d.y) < IA_alturaTiro) {
            engine::Log::Message("SALTAR A");
            Saltar();
            return 0;
        }
    } else if (!grounded) {
        IA_caminando = false;
    }
    // An upside-down seat steered by the bot still aims, turns and jumps above, but does not walk.
    if (sentidoJugador < 0) return 0;
    bool bajoEnObstaculo = false, ambos = false;
    if (d.y < 0) {
        engine::Log::Message("INTENTO CAER");
        float entrada;
        // The side is chosen toward the target once, then held by the current speed, so passing
        // beneath or beyond him does not make the bot turn back before it reaches an edge.
        if (!grounded || IA_caminando) {
            entrada = SignoVelocidadX() * IA_velocidadX;
        } else {
            IA_caminando = true;
            entrada = d.x >= 0 ? IA_velocidadX : -IA_velocidadX;
        }
        engine::Log::Message(std::to_string(entrada));
        RayosObstaculo(bajoEnObstaculo, ambos);
        if (ambos && bajoEnObstaculo && grounded) {
            engine::Log::Message("FLIP B");
            Flip();
            return entrada;
        }
        if (bajoEnObstaculo && grounded) {
            engine::Log::Message("SALTAR B");
            Saltar();
        }
        return entrada;
    }
    engine::Log::Message("INTENTO SUBIR");
    // A grounded bot gets here only with the target at least 2.3 above; nearer ones were handled
    // by the jump above.
    if (IA_PuedoSaltar() && grounded) {
        engine::Log::Message("SALTAR C");
        Saltar();
        return 0;
    }
    engine::Log::Message("ANDO intentado subir");
    // Still marked as walking from an earlier descent, it picks a side at random on each step
    // until it leaves the ground.
    if (IA_caminando && grounded) return engine::Random::Range(0, 2) == 0 ? IA_velocidadX : -IA_velocidadX;
    const float entrada = SignoVelocidadX() * IA_velocidadX;
    RayosObstaculo(bajoEnObstaculo, ambos);
    if (ambos && bajoEnObstaculo && grounded) {
        engine::Log::Message("FLIP En subiendo");
        Flip();
    } else if (bajoEnObstaculo && grounded) {
        engine::Log::Message("SALTAR B en subiendo");
        Saltar();
    }
    return entrada;
}

bool PlayerLucha::IA_PuedoSaltar() {
    const std::vector<engine::RaycastHit2D> hits = engine::Physics2D::BoxCastAll(
        transform().position2D(), {0.7f, 0.05f}, 0, {0, 1}, 2, Layers::MaskOf({Layers::miLayer2}));
    // At most ten hits are kept, and n keeps the loop off entries left from an earlier cast. A
    // platform together with a tagged crate gives false, as does finding nothing.
    const size_t n = std::min(hits.size(), IA_hits.size());
    for (size_t k = 0; k < n; ++k) IA_hits[k] = hits[k];
    if (n == 0) return false;
    for (size_t k = 0; k < n; ++k)
        if (IA_hits[k].collider && IA_hits[k].collider->gameObject().CompareTag(G040_LuchaPlataformas::kTagObstaculo)) return false;
    return true;
}

}  // namespace N040_LuchaPlataformas
