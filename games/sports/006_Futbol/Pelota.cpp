/*
 * Turns the ball's contacts into play: a figure pushes it away, while a goal is counted through
 * the shared game instance before the kick-off returns it to the centre.
 */
#include "games/sports/006_Futbol/Pelota.h"

#include "games/sports/006_Futbol/G006_Futbol.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N006_Futbol {

void Pelota::Start() { rb = GetComponent<engine::Rigidbody2D>(); }

void Pelota::OnCollisionEnter2D(const engine::Collision2D& collision) {
    G006_Futbol* juego = G006_Futbol::instance.Get();
    if (!juego || !rb || !collision.gameObject) return;
    engine::GameObject& otro = *collision.gameObject;
    if (otro.CompareTag(G006_Futbol::kTagFutbolista)) {
        const engine::Vector3 d = transform().position() - otro.transform().position();
        // The push grows with the distance between centres: at a touch about 0.48 apart it is
        // roughly 24.
        rb->AddForce(engine::Vector2{d.x, d.y} * kFuerzaToque);
    } else if (otro.CompareTag(G006_Futbol::kTagPorteria)) {
        juego->Gol(otro.transform().GetSiblingIndex());
        juego->SaqueDeCentro();
    }
}

}  // namespace N006_Futbol
