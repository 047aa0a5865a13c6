/*
 * Steers and pushes one car in each physics step towards direccion, which the race controller
 * refreshes; the controller also calls NuevaVuelta at the end of a lap.
 */
#include "games/sports/009_Circuito/Coche.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N009_Circuito {

void Coche::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    audioS = GetComponent<engine::AudioSource>();
}

void Coche::FixedUpdate() {
    if (!rb) return;
    const engine::Vector3 h = transform().right();
    // A released stick leaves the heading as it is.
    const float a = engine::Vec2::SqrMagnitude(direccion) > 0 ? engine::Vec2::SignedAngle({h.x, h.y}, direccion) : 0.f;
    // The turn is a share of the angle still open: with velocidadGiro at 0.1, a gap of 90 degrees
    // closes by 9, then by 8.1, so the car eases into its heading.
    rb->SetRotation(rb->rotation() + a * velocidadGiro);
    rb->AddRelativeForce(engine::Vector2{1, 0} * engine::Vec2::Magnitude(direccion) * aceleracion);
    // Only the length of the velocity counts, so a sideways slide also pushes the car forward.
    rb->AddRelativeForce(engine::Vector2{1, 0} * engine::Vec2::Magnitude(rb->velocity()) * derrape);
}

void Coche::AsignarColor(engine::Color color) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}

void Coche::NuevaVuelta() {
    if (audioS) audioS->Play();
}

}  // namespace N009_Circuito
