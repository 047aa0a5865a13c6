/*
 * Runs one ship, whether steered by stick or by bot code. While a game is in play, Update settles
 * the bot's mode, expires the shield, moves and turns the ship, fires when the timer allows and
 * finally clamps the position. The bot's two modes share timers: GestionarEstado switches between
 * them, and DireccionBot turns the current one into a direction. Damage goes through
 * RecibirDisparo, which reports a ship without life to the game's Morir; Revivir and RellenarVida
 * undo that for a continue.
 */
#include "games/shooters/043_DueloNaves/PlayerNaveDuelo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/state/VariablesGlobales.h"
#include "games/common/BarraVida.h"
#include "games/common/JuegoComun.h"
#include "games/common/PoolDinamico.h"
#include "games/shooters/043_DueloNaves/Bala.h"
#include "games/shooters/043_DueloNaves/G043_DueloNaves.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace N043_DueloNaves {

namespace {
// The muzzle and trail of each ship type, in the ship's own units.
constexpr std::array<engine::Vector2, 6> kPuntosDisparo{{{0.269f, -0.358f}, {0.269f, -0.358f}, {0.295f, -0.288f},
                                                          {0.391f, -0.34f}, {0.295f, -0.366f}, {0.278f, -0.383f}}};
// Both tables are indexed by ship type, in the order of the hull sprites.
constexpr std::array<engine::Vector2, 6> kPuntosTrail{{{-0.407f, 0.398f}, {-0.32f, 0.118f}, {-0.189f, 0.302f},
                                                        {-0.268f, 0.118f}, {-0.478f, 0.144f}, {-0.408f, 0.398f}}};

// Zero counts as positive, so the result is never 0 and a bot always gets a definite side.
float Signo(float v) { return v < 0 ? -1.f : 1.f; }

// Null when the ship has fewer children, which callers check before use.
engine::Transform* Hijo(engine::Transform& t, int k) { return k < t.childCount() ? t.GetChild(k) : nullptr; }
}  // namespace

// AsignarColor needs the renderer and both point tables, so this must have run before the game
// dresses the ship.
void PlayerNaveDuelo::Awake() {
    spr = GetComponent<engine::SpriteRenderer>();
    col = GetComponent<engine::Collider2D>();
    rb = GetComponent<engine::Rigidbody2D>();
    puntosDisparo = kPuntosDisparo;
    puntosTrail = kPuntosTrail;
}

void PlayerNaveDuelo::Start() {
    SwitchEscudo(false);
    frecuenciaBala = 1;
    velocidad = 3;
    // The ships' first shots come a little apart.
    temporizadorBala = engine::Time::time() + engine::Random::Range(0.05f, 0.2f);
    IA_estado = IA_Estados::atacando;
}

// Called once numPlayer and tipoNave are set, since the colour comes from the first and the hull,
// muzzle and trail from the second.
void PlayerNaveDuelo::AsignarColor() {
    const engine::Color color = Comun::Globales().ColorJugador(numPlayer);
    engine::Transform& t = transform();
    if (engine::Transform* marca = Hijo(t, 3))
        if (auto* dibujo = marca->gameObject().GetComponent<engine::SpriteRenderer>()) dibujo->color = color;
    // Wraps the type into the six table entries: 7 would use entry 1.
    const size_t tipo = size_t(tipoNave) % kPuntosDisparo.size();
    if (spr && tipo < spriteNaves.size()) spr->sprite = spriteNaves[tipo];
    // A local position, so Flip mirrors the muzzle too: x 0.269 lies on the right of an unflipped
    // ship and on the left of a flipped one.
    if (engine::Transform* boca = Hijo(t, 1)) boca->SetLocalPosition({puntosDisparo[tipo].x, puntosDisparo[tipo].y, 0});
    if (engine::Transform* estela = Hijo(t, 2)) {
        estela->SetLocalPosition({puntosTrail[tipo].x, puntosTrail[tipo].y, 0});
        if (auto* trail = estela->gameObject().GetComponent<engine::TrailRenderer>()) {
            trail->startColor = {color.r, color.g, color.b, 1};
            trail->endColor = {color.r, color.g, color.b, 0};
        }
    }
}

// Mirrors the ship and its children through a negative x scale. The flag and the scale must change
// together, because Disparar takes the bullet's direction from the flag alone.
void PlayerNaveDuelo::Flip() {
    facingRight = !facingRight;
    engine::Vector3 escala = transform().localScale();
    escala.x = -escala.x;
    transform().SetLocalScale(escala);
}

void PlayerNaveDuelo::Update() {
    const G043_DueloNaves* juego = G043_DueloNaves::instance.Get();
    if (!juego || !juego->jugando) return;
    const float ahora = engine::Time::time();
    // Settled before the direction is asked for, so DireccionBot works with this frame's mode.
    if (pilotadoPorBot) GestionarEstado();
    if (escudoActivo) {
        if (escudo) escudo->transform().Rotate({0, 0, 90 * engine::Time::deltaTime()});
        if (ahora > temporizadorEscudo) SwitchEscudo(false);
    }
    engine::Vector2 d = juego->Direccion(numPlayer);
    // Bots fly at a fraction of full speed that grows with the level: 0.11 at level 1 and 0.3 at
    // level 20, or 0.33 and 0.9 units per second at velocidad 3.
    if (pilotadoPorBot) d = DireccionBot() * (0.1f + 0.01f * float(Comun::Globales().nivelSingle));
    const float paso = engine::Time::deltaTime() * velocidad;
    transform().Translate({d.x * paso, d.y * paso, 0}, engine::Space::World);
    // With no sideways input the ship keeps its facing, so it can climb or dive while still firing
    // the same way.
    if ((d.x > 0 && !facingRight) || (d.x < 0 && facingRight)) Flip();
    if (ahora > temporizadorBala) Disparar();
    // Inside the play area.
    engine::Vector3 p = transform().position();
    const engine::Vector3 antes = p;
    p.y = std::clamp(p.y, -3.5f, 3.5f);
    // The side limits follow the view's edges, 0.3 in from each, while the height limit is fixed.
    p.x = std::clamp(p.x, juego->bordeIzquierdo + 0.3f, juego->bordeDerecho - 0.3f);
    if (p.x != antes.x || p.y != antes.y) transform().SetPosition({p.x, p.y, 0});
}

void PlayerNaveDuelo::FixedUpdate() {
    // The ships move by their steering alone: a bump never sets one drifting.
    if (rb) rb->SetVelocity({0, 0});
}

// Alternates the modes on a random timer. The timer starts at 0 with the ship attacking, so the
// first call past time 0 switches to defending for 0.2 to 1.2 seconds. Attack spells last 1.2 to 3
// seconds, and each draws a new distance at which to stop closing in.
void PlayerNaveDuelo::GestionarEstado() {
    const float ahora = engine::Time::time();
    if (ahora <= IA_temporizadorEstado) return;
    if (IA_estado == IA_Estados::atacando) {
        IA_estado = IA_Estados::defendiendo;
        IA_temporizadorEstado = ahora + engine::Random::Range(0.2f, 1.2f);
    } else {
        IA_estado = IA_Estados::atacando;
        IA_temporizadorEstado = ahora + engine::Random::Range(1.2f, 3.f);
        IA_distanciaAtaque = engine::Random::Range(3.f, 6.f);
    }
}

// Scans the ships for the nearest valid target. It uses the game instance unchecked, so a game
// must exist, as Update makes sure.
PlayerNaveDuelo* PlayerNaveDuelo::Objetivo() const {
    const G043_DueloNaves& juego = *G043_DueloNaves::instance;
    const engine::Vector2 yo = transform().position2D();
    PlayerNaveDuelo* mejor = nullptr;
    float distancia = std::numeric_limits<float>::infinity();
    // In player order, so the lower number wins a tie.
    for (const auto& ref : juego.arrayJugadores) {
        PlayerNaveDuelo* otra = ref.Get();
        // Destroyed ships stay in the array but are inactive, so they are skipped here.
        if (!otra || otra == this || !otra->gameObject().activeInHierarchy()) continue;
        // A bot hunts the humans; a person's seat in the bot's hands hunts any other ship.
        if (bot && otra->bot) continue;
        const float d = engine::Vec2::Distance(yo, otra->transform().position2D());
        if (d < distancia) {
            distancia = d;
            mejor = otra;
        }
    }
    return mejor;
}

// Gives a direction of length about 1, or zero to hold still; Update applies the speed. Attacking
// closes in and then matches heights, defending moves straight up or down away from a bullet. Like
// Objetivo, it needs a game instance.
engine::Vector2 PlayerNaveDuelo::DireccionBot() {
    const G043_DueloNaves& juego = *G043_DueloNaves::instance;
    const float ahora = engine::Time::time();
    const engine::Vector2 yo = transform().position2D();
    if (IA_estado == IA_Estados::atacando) {
        const PlayerNaveDuelo* objetivo = Objetivo();
        if (!objetivo) return {0, 0};
        if (objetivo->escudoActivo) {
            // Stop at once and dodge from the next frame.
            IA_temporizadorEstado = 0;
            return {0, 0};
        }
        const engine::Vector2 v = objetivo->transform().position2D() - yo;
        // Too far away, it heads straight for the target: an offset of (3, 4) is 5 long, so with
        // an attack distance of 4 the result is (0.6, 0.8).
        if (engine::Vec2::Magnitude(v) > IA_distanciaAtaque) return engine::Vec2::Normalized(v);
        // Line up with the target's height; the small sideways part only turns it to face the target.
        if (std::fabs(v.y) > 0.05f) return {0.001f * Signo(v.x), Signo(v.y)};
        // Level to within 0.05, it stops climbing so as not to jitter around the target's height.
        // The tiny x is still enough for Update's turning test.
        return {0.001f * Signo(v.x), 0};
    }
    // A chosen dodge is held for half a second, even if another bullet comes closer meanwhile.
    if (ahora <= IA_temporizadorEscape) return IA_dirEscape;
    const Bala* cercana = nullptr;
    float distancia = std::numeric_limits<float>::infinity();
    if (const Comun::PoolDinamico* pool = juego.poolBalas.Get()) {
        for (engine::Transform* hijo : pool->transform().children()) {
            // Inactive children are bullets waiting in the pool, not in flight.
            if (!hijo->gameObject().activeSelf()) continue;
            const auto* bala = hijo->gameObject().GetComponent<Bala>();
            // Its own bullets are no danger.
            if (!bala || bala->player.Get() == this) continue;
            const float d = engine::Vec2::Distance(yo, hijo->position2D());
            if (d < distancia) {
                distancia = d;
                cercana = bala;
            }
        }
    }
    // Bullets 5 or more units away are ignored and the ship holds still.
    if (!cercana || distancia >= 5) return {0, 0};
    // Away from the bullet's height: a ship at y 1 with a bullet at y 2 goes down. At equal
    // heights it goes up.
    IA_dirEscape = {0, Signo(yo.y - cercana->transform().position().y)};
    IA_temporizadorEscape = ahora + 0.5f;
    return IA_dirEscape;
}

// Takes a bullet from the pool and launches it from the muzzle. If no bullet can be had the shot
// is skipped, yet the timer is still set, so the ship waits a full interval before trying again.
void PlayerNaveDuelo::Disparar() {
    const G043_DueloNaves* juego = G043_DueloNaves::instance.Get();
    Comun::PoolDinamico* pool = juego ? juego->poolBalas.Get() : nullptr;
    engine::GameObject* go = pool ? pool->ObtenerElemento() : nullptr;
    Bala* bala = go ? go->GetComponent<Bala>() : nullptr;
    const float ahora = engine::Time::time();
    if (bala) {
        // Records the shooter, which is how DireccionBot tells a ship's own bullets from the rest.
        bala->player = this;
        engine::Transform* boca = Hijo(transform(), 1);
        const engine::Vector3 salida = boca ? boca->position() : transform().position();
        bala->InicializarBala(salida, facingRight ? 1 : -1, balaActual);
    }
    // Bots fire more slowly and unevenly: at frecuenciaBala 1 they wait 1.3 to 2 seconds against a
    // human's 1. The test is on bot, so a person's seat flown by the bot code keeps the human
    // rate.
    temporizadorBala = bot ? ahora + 1.2f * frecuenciaBala + engine::Random::Range(0.1f, 0.8f) : ahora + frecuenciaBala;
}

// A weapon replaces the current one even if it is slower, so kind 0 after kind 2 goes back to one
// shot a second. The wait already running is not shortened; the new rate counts from the next
// shot. A shield leaves the weapon as it is.
void PlayerNaveDuelo::RecogerMejora(int tipoMejora) {
    switch (tipoMejora) {
        case 0: balaActual = 0; frecuenciaBala = 1; break;
        case 1: balaActual = 1; frecuenciaBala = 0.75f; break;
        case 2: balaActual = 2; frecuenciaBala = 0.5f; break;
        case 3: SwitchEscudo(true); break;
        default: break;
    }
}

void PlayerNaveDuelo::SwitchEscudo(bool activo) {
    escudoActivo = activo;
    if (escudo) escudo->SetActive(activo);
    // Taking a second shield restarts the 10 seconds rather than adding to what is left.
    if (activo) temporizadorEscudo = engine::Time::time() + kDuracionEscudo;
}

// Takes one hit. From 100 life, nine hits leave 10 and the tenth destroys the ship. Hits are
// ignored while the shield is on, outside play, or once the player is out.
void PlayerNaveDuelo::RecibirDisparo() {
    G043_DueloNaves* juego = G043_DueloNaves::instance.Get();
    if (escudoActivo || !barraVida || !juego || !juego->jugando || !juego->EnJuego(numPlayer)) return;
    barraVida->vida -= kDanoPorImpacto;
    if (barraVida->vida > 0) return;
    // Morir deactivates the ship but leaves this collider setting alone, so a returning ship also
    // needs Revivir to be hit again.
    if (col) col->SetEnabled(false);
    juego->Morir(numPlayer);
}

void PlayerNaveDuelo::Revivir() {
    if (col) col->SetEnabled(true);
}

void PlayerNaveDuelo::RellenarVida() {
    if (barraVida) barraVida->vida = barraVida->vidaMaxima;
}

// A ship without a bar reports 0, the same as a destroyed one.
float PlayerNaveDuelo::Vida() const { return barraVida ? barraVida->vida : 0.f; }

}  // namespace N043_DueloNaves
