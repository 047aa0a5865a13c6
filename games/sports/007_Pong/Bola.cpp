/*
 * Drives a ball whose speed is set by its own counter and not by the physics. Sacar resets that
 * counter and gives a random direction, FixedUpdate raises the speed and imposes it on the current
 * direction, and collisions only change that direction or score.
 */
#include "games/sports/007_Pong/Bola.h"

#include "games/sports/007_Pong/G007_Pong.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N007_Pong {

void Bola::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

void Bola::IniciarVelocidad() {
    velocidadActual = kVelocidadSaque;
    aceleracionActual = aceleracion;
}

engine::Vector2 Bola::RotarVector(engine::Vector2 v, float angulo) { return engine::Vec2::Rotate(v, angulo); }

void Bola::Sacar() {
    if (!rb) return;
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
    rb->SetPosition({0, 0});
    IniciarVelocidad();
    engine::Vector2 punto{0, 0};
    // A point inside the unit circle, drawn again while it is the centre itself.
    while (punto == engine::Vector2{0, 0}) {
        // Points come from a square, and those outside the circle are redrawn; keeping the corners
        // would favour diagonal serves.
        const engine::Vector2 p{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)};
        if (engine::Vec2::SqrMagnitude(p) <= 1.f) punto = p;
    }
    // Only the direction of this push lasts, since FixedUpdate rescales the velocity.
    rb->AddForce(engine::Vec2::Normalized(punto));
}

void Bola::FixedUpdate() {
    const G007_Pong* juego = G007_Pong::instance.Get();
    if (!rb || !juego || !juego->jugando) return;
    velocidadActual += aceleracionActual * engine::Time::fixedDeltaTime();
    // From 0.5 the ball needs 9.5 seconds to reach 10, then about 100 more to reach the cap of 20.
    if (velocidadActual > maxVelocity2) velocidadActual = maxVelocity2;
    else if (velocidadActual > maxVelocity) aceleracionActual = aceleracion2;
    rb->SetVelocity(engine::Vec2::Normalized(rb->velocity()) * velocidadActual);
}

void Bola::OnCollisionEnter2D(const engine::Collision2D& collision) {
    G007_Pong* juego = G007_Pong::instance.Get();
    if (!rb || !juego || !juego->jugando || !collision.gameObject) return;
    if (collision.gameObject->CompareTag(kTagToro)) {
        rb->SetVelocity(RotarVector(rb->velocity(), kGiroToro));
    } else if (collision.gameObject->CompareTag(kTagPorteria)) {
        juego->Gol(collision.gameObject->transform().GetSiblingIndex());
        juego->SaqueDeCentro();
    }
}

}  // namespace N007_Pong
