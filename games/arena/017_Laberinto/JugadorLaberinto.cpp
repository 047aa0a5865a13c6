/*
 * Moves a racer by forces, for people and bots alike. Each FixedUpdate adds a push from
 * UpdateJugador or UpdateBot, caps the speed and turns the body along its velocity. That turn
 * closes a loop for bots: they look and push along their own right axis, so a sideways push
 * changes where they look next. Both push methods use rb unchecked and rely on FixedUpdate having
 * tested it.
 */
#include "games/arena/017_Laberinto/JugadorLaberinto.h"

#include "games/arena/017_Laberinto/G017_Laberinto.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N017_Laberinto {

using engine::Vec2;
using engine::Vector2;

namespace {
Vector2 Plano(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void JugadorLaberinto::Start() {
    // The working values are copied here, so changes to the "Original" fields take effect only if
    // made before Start, as the template does.
    aceleracion = aceleracionOriginal;
    maxVelocidad = maxVelocidadOriginal;
    velRotacion = velRotacionOriginal;
    rb = GetComponent<engine::Rigidbody2D>();
}

void JugadorLaberinto::FixedUpdate() {
    const G017_Laberinto* juego = G017_Laberinto::instance.Get();
    engine::Rigidbody2D* cuerpo = rb.Get();
    if (!juego || !juego->jugando || !cuerpo) return;
    const bool conBot = juego->EsBot(numPlayer);
    if (conBot) UpdateBot();
    else UpdateJugador();
    const float tope = conBot ? IA_maxVelocity : maxVelocidad;
    Vector2 v = cuerpo->velocity();
    if (Vec2::Magnitude(v) > tope) {
        v = Vec2::Normalized(v) * tope;
        cuerpo->SetVelocity(v);
    }
    // At rest the old heading is kept; a zero velocity has no direction to turn to.
    if (v.x != 0.f || v.y != 0.f) {
        const engine::Quaternion hacia = engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(v.y, v.x));
        // The default velRotacion of 2 is clamped to 1, so the turn is complete in one step; only
        // values below 1 make it gradual.
        cuerpo->SetRotation(
            engine::Quat::EulerAngles(engine::Quat::Lerp(transform().rotation(), hacia, engine::Mathf::Clamp01(velRotacion))).z);
    }
}

void JugadorLaberinto::UpdateJugador() {
    const G017_Laberinto* juego = G017_Laberinto::instance.Get();
    const Vector2 d = juego ? juego->Direccion(numPlayer) : Vector2{0, 0};
    // Normalizing drops the length of the stick's direction, so a slight tilt pushes as hard as a
    // full one.
    rb->AddForce(Vec2::Normalized(d) * aceleracion * engine::Time::fixedDeltaTime());
}

void JugadorLaberinto::UpdateBot() {
    const int capa = engine::Layers::NameToLayer(G017_Laberinto::kCapaParedes);
    if (capa < 0) engine::Log::Error("Layer no existe");
    // The rays see walls only, not other racers or the goal. The test for a negative layer also
    // prevents an invalid shift.
    const int mascara = capa < 0 ? 0 : 1 << capa;
    const Vector2 f = Vec2::Normalized(Plano(transform().right()));
    const Vector2 s = Vec2::Perpendicular(f);
    const Vector2 p = rb->position();
    const float paso = engine::Time::fixedDeltaTime();
    const auto rayo = [&](Vector2 desde, Vector2 hacia, float largo) {
        return engine::Physics2D::Raycast(desde, hacia, largo, mascara);
    };
    // Three parallel feelers, the outer two 0.18 to the sides, start 0.13 ahead and reach 0.63
    // from the centre, so a wall that only a shoulder would hit counts too.
    const Vector2 frente = p + f * 0.13f;
    const bool bloqueado = rayo(frente, f, 0.5f) || rayo(frente + s * 0.18f, f, 0.5f) || rayo(frente - s * 0.18f, f, 0.5f);
    if (!bloqueado) {
        rb->AddForce(f * IA_maxForce * paso);
        // One step in five on average goes on to consider a turn, so bots do not take each opening
        // they pass.
        if (engine::Random::Range(0, 5) != 0) return;
        const bool delante = bool(rayo(p + s * 0.13f, f, 1.f));
        const bool izquierda = bool(rayo(p + s * 0.2f, s, 1.f));
        const bool derecha = bool(rayo(p - s * 0.2f, -s, 1.f));
        if (delante) return;
        const int lado = engine::Random::Range(0, 2);
        // A side turn needs a free unit on that side. Its force is 200 * 2 * 4 = 1600 against 200
        // forward, enough to swing the heading into the opening.
        if (lado == 0 && !izquierda) rb->AddForce(s * IA_maxForce * paso * IA_factor * 4.f);
        else if (lado == 1 && !derecha) rb->AddForce(-s * IA_maxForce * paso * IA_factor * 4.f);
        return;
    }
    const engine::RaycastHit2D izq = rayo(p + s * 0.2f, s, engine::Mathf::Infinity);
    const engine::RaycastHit2D der = rayo(p - s * 0.2f, -s, engine::Mathf::Infinity);
    Vector2 lado{0, 0};
    // Blocked ahead, the bot is pushed toward the side whose wall is farther, or the side with
    // none. Equal distances go to s, so a dead end still gives a push.
    if (izq && der) lado = izq.distance < der.distance ? -s : s;
    else if (izq) lado = -s;
    else if (der) lado = s;
    rb->AddForce(lado * IA_maxForce * paso * IA_factor);
}

}  // namespace N017_Laberinto
