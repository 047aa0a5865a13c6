/*
 * Moves a dodger and shows its hits, for people and bots alike. FixedUpdate turns the stick, or
 * for a bot the nearest ball, into a force, and Moverse applies it and keeps speed, heading and
 * position in bounds. Separately, a ball calls Toque, which starts a blink that Update ends when
 * its time is up. Start must have fetched the body first, since FixedUpdate does nothing without
 * it.
 */
#include "games/arena/019_Esquivar/JugadorEsquivar.h"

#include <limits>

#include "framework/state/VariablesGlobales.h"
#include "games/arena/019_Esquivar/Disparo.h"
#include "games/arena/019_Esquivar/G019_Esquivar.h"
#include "games/common/EfectoSprite.h"
#include "games/common/JuegoComun.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N019_Esquivar {

using engine::Vec2;
using engine::Vector2;

void JugadorEsquivar::Start() {
    aceleracion = aceleracionOriginal;
    maxVelocidad = maxVelocidadOriginal;
    velRotacion = velRotacionOriginal;
    rb = GetComponent<engine::Rigidbody2D>();
    aSource = GetComponent<engine::AudioSource>();
    spr = GetComponent<engine::SpriteRenderer>();
    // Bots turn back at 2.4 instead of 2.7, a little inside the area open to people.
    if (bot) limite -= 0.3f;
}

void JugadorEsquivar::FixedUpdate() {
    const G019_Esquivar* juego = G019_Esquivar::instance.Get();
    if (!juego || !juego->jugando || !rb) return;
    if (!juego->EsBot(numPlayer)) {
        // Only the stick's direction counts, not how far it is pushed. At a fixed step of 0.02 s
        // the force is 680 * 0.02 = 13.6.
        Moverse(Vec2::Normalized(juego->Direccion(numPlayer)) * aceleracion * engine::Time::fixedDeltaTime());
        return;
    }
    // The nearest ball, moving or waiting (the first found on equal distances).
    const Vector2 p = rb->position();
    const Disparo* cercano = nullptr;
    float mejor = std::numeric_limits<float>::max();
    if (juego->disparosGO)
        for (engine::Transform* t : juego->disparosGO->transform().children()) {
            const auto* d = t->gameObject().GetComponent<Disparo>();
            const float distancia = Vec2::Distance(t->position2D(), p);
            if (d && distancia < mejor) {
                mejor = distancia;
                cercano = d;
            }
        }
    if (!cercano) return;
    const float adelanto = mejor / (IA_maxForce + cercano->velocidad);
    Moverse(IA_Flee(cercano->transform().position2D() + cercano->vectorDireccion * adelanto));
}

// Steers towards a velocity of IA_maxForce straight away from objetivo: the force is that velocity
// minus the current one, so a bot already fleeing at 5 is pushed with 15. Beyond kDistanciaHuida
// there is no push and the bot coasts. Squared lengths are compared, 2.6 * 2.6 = 6.76, which
// spares a square root.
Vector2 JugadorEsquivar::IA_Flee(Vector2 objetivo) const {
    const Vector2 p = rb ? rb->position() : transform().position2D();
    if (Vec2::SqrMagnitude(p - objetivo) > kDistanciaHuida * kDistanciaHuida) return {0, 0};
    return Vec2::Normalized(p - objetivo) * IA_maxForce - (rb ? rb->velocity() : Vector2{0, 0});
}

// Needs a valid rb, which FixedUpdate has checked before calling.
void JugadorEsquivar::Moverse(Vector2 fuerza) {
    engine::Rigidbody2D& cuerpo = *rb;
    cuerpo.AddForce(fuerza);
    Vector2 v = cuerpo.velocity();
    if (Vec2::Magnitude(v) > maxVelocidad) {
        v = Vec2::Normalized(v) * maxVelocidad;
        cuerpo.SetVelocity(v);
    }
    // At rest there is no heading to take: Atan2Deg(0, 0) would turn the figure to a fixed angle,
    // so the last one is kept.
    if (v.x != 0.f || v.y != 0.f) {
        const engine::Quaternion hacia = engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(v.y, v.x));
        // velRotacion starts at 2 and is clamped to 1, so the figure takes its new heading at
        // once.
        cuerpo.SetRotation(
            engine::Quat::EulerAngles(engine::Quat::Lerp(transform().rotation(), hacia, engine::Mathf::Clamp01(velRotacion))).z);
    }
    // Within the square; the velocity is left as it was.
    const Vector2 p = cuerpo.position();
    const Vector2 dentro{engine::Mathf::Clamp(p.x, -limite, limite), engine::Mathf::Clamp(p.y, -limite, limite)};
    if (dentro != p) cuerpo.SetPosition(dentro);
}

// A blinking player can be hit again, and a person's second hit counts too.
void JugadorEsquivar::Toque() {
    Parpadear();
    if (bot) return;
    if (G019_Esquivar* juego = G019_Esquivar::instance.Get()) juego->Toque(numPlayer);
    if (aSource) aSource->Play();
}

void JugadorEsquivar::Parpadear() {
    // A hit during a blink starts no second coroutine, which would overwrite the handle of the
    // first; it only moves the end. Hits at 10 s and 11 s give one blink lasting until 13 s.
    if (!parpadeando && spr) {
        parpadeando = true;
        lastRoutine = StartCoroutine(Comun::EfectoSprite::Parpadeo(Comun::Efectos::JugadorEsquivar, spr.Get()));
    }
    finParpadeo = engine::Time::time() + tiempoParpadeo;
}

void JugadorEsquivar::Update() {
    const G019_Esquivar* juego = G019_Esquivar::instance.Get();
    if (!juego || !juego->jugando || !parpadeando) return;
    if (engine::Time::time() > finParpadeo) FinParpadear();
}

// The coroutine is stopped before the colour is restored, so the effect cannot tint the sprite
// afterwards.
void JugadorEsquivar::FinParpadear() {
    parpadeando = false;
    StopCoroutine(lastRoutine);
    if (spr) spr->color = Comun::Globales().ColorJugador(numPlayer);
}

}  // namespace N019_Esquivar
