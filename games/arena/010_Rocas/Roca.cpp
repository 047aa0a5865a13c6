/*
 * Carries a rock from launch to disappearance. Start gives it one push and a spin, then each
 * physics step of a running game pulls it toward the origin and destroys it once it is close.
 * Touching a figure calls Jugador::Muerto and leaves the rock in flight.
 */
#include "games/arena/010_Rocas/Roca.h"

#include "games/arena/010_Rocas/G010_Rocas.h"
#include "games/arena/010_Rocas/Jugador.h"
#include "games/arena/010_Rocas/PuntoEnCirculo.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N010_Rocas {

using engine::Vec2;
using engine::Vector2;

void Roca::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

void Roca::Start() {
    engine::Rigidbody2D* cuerpo = rb.Get();
    if (!cuerpo) return;
    const Vector2 p = transform().position2D();
    // Normalizing a uniform point of the disc makes all directions equally likely; a raw draw from
    // the square would favour the diagonals.
    const Vector2 objetivo = Vec2::Normalized(PuntoEnCirculo()) * 4.f;
    if (const G010_Rocas* juego = G010_Rocas::instance.Get(); juego && juego->obstaculosGO)
        transform().SetParent(&juego->obstaculosGO->transform(), true);
    // The push grows with the distance to the target: 8 units away gives a force of 120 to 200.
    cuerpo->AddForce((objetivo - p) * (15.f + engine::Random::Range(0.f, 10.f)));
    cuerpo->AddTorque(engine::Random::Range(-10.f, 10.f));
}

void Roca::FixedUpdate() {
    const G010_Rocas* juego = G010_Rocas::instance.Get();
    engine::Rigidbody2D* cuerpo = rb.Get();
    if (!juego || !juego->jugando || !cuerpo) return;
    const Vector2 p = cuerpo->position();
    cuerpo->AddForce(-p * 0.5f);
    if (Vec2::Magnitude(p) < kRadioFinal) engine::Destroy(&gameObject());
}

void Roca::OnCollisionEnter2D(const engine::Collision2D& choque) {
    const G010_Rocas* juego = G010_Rocas::instance.Get();
    if (!juego || !juego->jugando || !choque.gameObject || !choque.gameObject->CompareTag(G010_Rocas::kTagJugador)) return;
    if (auto* figura = choque.gameObject->GetComponent<Jugador>()) figura->Muerto();
}

}  // namespace N010_Rocas
