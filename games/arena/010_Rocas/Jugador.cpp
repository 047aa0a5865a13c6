/*
 * Moves one figure, whether steered by a person or by a bot, and handles its death. Both kinds go
 * through Moverse, which applies the force and then enforces top speed, arena limit and facing. A
 * bot finds the nearest rock in each physics step, predicts its place in IA_Evade and gets an
 * escape direction from IA_Flee. Muerto is the entry point for a death: it plays the sound, tells
 * the game and leaves the figure as a small remnant.
 */
#include "games/arena/010_Rocas/Jugador.h"

#include <limits>

#include "framework/state/VariablesGlobales.h"
#include "games/arena/010_Rocas/G010_Rocas.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N010_Rocas {

using engine::Vec2;
using engine::Vector2;

void Jugador::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    aSource = GetComponent<engine::AudioSource>();
}

void Jugador::Start() {
    const G010_Rocas* juego = G010_Rocas::instance.Get();
    const bool single = juego && juego->EsSingle();
    const int n = juego ? juego->plazas().nivel : 1;
    if (!bot) {
        velocidad = 200;
        maxVelocidad = single ? 2.5f : 3.f;
    } else if (single) {
        // Single-player bots grow with the level: level 1 gives 500 and 1, level 3 gives 700 and
        // 1.8. Without a game, the level counts as 1.
        velocidad = 500.f + 100.f * float(n - 1);
        maxVelocidad = 1.f + 0.4f * float(n - 1);
    } else {
        velocidad = 1400;
        maxVelocidad = 5;
    }
}

void Jugador::Update() {
    const G010_Rocas* juego = G010_Rocas::instance.Get();
    if (!juego || !juego->jugando || muerto) return;
    Moverse(juego->Direccion(player));
}

void Jugador::FixedUpdate() {
    const G010_Rocas* juego = G010_Rocas::instance.Get();
    if (!juego || !juego->jugando || muerto || !juego->EsBot(player) || !rb || !juego->obstaculosGO) return;
    // The nearest rock (a later one only when strictly nearer); none: the bot stays still.
    const Vector2 p = rb->position();
    const engine::Rigidbody2D* cercana = nullptr;
    float mejor = std::numeric_limits<float>::max();
    for (engine::Transform* roca : juego->obstaculosGO->transform().children()) {
        const auto* cuerpo = roca->gameObject().GetComponent<engine::Rigidbody2D>();
        if (!cuerpo) continue;
        const float d = Vec2::Distance(cuerpo->position(), p);
        if (d < mejor) {
            mejor = d;
            cercana = cuerpo;
        }
    }
    if (cercana) Moverse(IA_Evade(*cercana));
}

Vector2 Jugador::IA_Evade(const engine::Rigidbody2D& roca) const {
    const Vector2 p = rb ? rb->position() : transform().position2D();
    // Look-ahead time is distance over the sum of velocidad and rock speed. At distance 5, rock
    // speed 4 and velocidad 500 it is about 0.01 seconds, which shifts the target by 0.04 units.
    const float adelanto = Vec2::Magnitude(roca.position() - p) / (velocidad + Vec2::Magnitude(roca.velocity()));
    return IA_Flee(roca.position() + roca.velocity() * adelanto);
}

Vector2 Jugador::IA_Flee(Vector2 objetivo) const {
    const Vector2 p = rb ? rb->position() : transform().position2D();
    // A target beyond kDistanciaHuida gives no push. Comparing squares spares a square root.
    if (Vec2::SqrMagnitude(p - objetivo) > kDistanciaHuida * kDistanciaHuida) return {0, 0};
    // Wanted velocity minus present velocity, so the push also corrects sideways drift. Moverse
    // normalises the result, so just its direction matters.
    return Vec2::Normalized(p - objetivo) * velocidad - (rb ? rb->velocity() : Vector2{0, 0});
}

void Jugador::Moverse(Vector2 direccion) {
    engine::Rigidbody2D* cuerpo = rb.Get();
    if (!cuerpo) return;
    cuerpo->AddForce(Vec2::Normalized(direccion) * velocidad * engine::Time::deltaTime());
    Vector2 v = cuerpo->velocity();
    if (Vec2::Magnitude(v) > maxVelocidad) {
        // The local copy is capped too, since the facing below is worked out from it.
        v = Vec2::Normalized(v) * maxVelocidad;
        cuerpo->SetVelocity(v);
    }
    const Vector2 p = cuerpo->position();
    // A figure past the limit is put back on the circle at the same angle, so it can slide along
    // the edge.
    if (Vec2::Magnitude(p) > limite) cuerpo->SetPosition(Vec2::Normalized(p) * limite);
    // A figure at rest has no heading and keeps its last one.
    if (v.x != 0.f || v.y != 0.f) {
        const engine::Quaternion hacia = engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(v.y, v.x));
        cuerpo->SetRotation(engine::Quat::EulerAngles(engine::Quat::Lerp(transform().rotation(), hacia, velRotacion)).z);
    }
}

void Jugador::Muerto() {
    // Two rocks in one step kill once.
    if (muerto) return;
    if (aSource) aSource->Play();
    if (G010_Rocas* juego = G010_Rocas::instance.Get()) juego->Morir(player);
    Morir();
}

void Jugador::Morir() {
    muerto = true;
    // With the collider off, the remnant neither blocks the living nor gets hit again. The object
    // stays active.
    if (auto* col = GetComponent<engine::Collider2D>()) col->SetEnabled(false);
    if (rb) rb->SetVelocity({0, 0});
    transform().SetLocalScale({0.2f, 0.2f, 1});
    // Lowering each part by the same amount puts the remnant further back while its parts keep
    // their order among themselves.
    for (auto* dibujo : GetComponentsInChildren<engine::SpriteRenderer>()) dibujo->sortingOrder -= 20;
}

}  // namespace N010_Rocas
