/*
 * Lets a rock drift round the playfield and be knocked away by ships. Both handlers act only while
 * the game is being played and after Start has found the body.
 */
#include "games/shooters/023_DisparoNaves/Obstaculo.h"

#include "games/shooters/023_DisparoNaves/G023_DisparoNaves.h"
#include "games/shooters/023_DisparoNaves/PlayerDisparoNaves.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N023_DisparoNaves {

void Obstaculo::Start() { rb = GetComponent<engine::Rigidbody2D>(); }

void Obstaculo::FixedUpdate() {
    const G023_DisparoNaves* juego = G023_DisparoNaves::instance.Get();
    if (!juego || !juego->jugando || !rb) return;
    engine::Vector2 p = rb->position();
    const engine::Vector2 antes = p;
    // A rock has to pass the edge by accurateBordes before it wraps, and it lands exactly on the
    // opposite edge, short of that side's own threshold, so it does not jump straight back.
    if (p.y > juego->bordeSuperior + accurateBordes) p.y = juego->bordeInferior;
    if (p.y < juego->bordeInferior - accurateBordes) p.y = juego->bordeSuperior;
    if (p.x < juego->bordeIzquierdo - accurateBordes) p.x = juego->bordeDerecho;
    if (p.x > juego->bordeDerecho + accurateBordes) p.x = juego->bordeIzquierdo;
    if (p != antes) rb->SetPosition(p);
}

void Obstaculo::OnCollisionEnter2D(const engine::Collision2D& choque) {
    const G023_DisparoNaves* juego = G023_DisparoNaves::instance.Get();
    if (!juego || !juego->jugando || !rb) return;
    const engine::GameObject* otro = choque.gameObject;
    if (!otro || !otro->CompareTag(PlayerDisparoNaves::kTag)) return;
    // The push points from the ship to the rock and grows with the distance between centres:
    // touching at 0.4 + 0.62 = 1.02 apart, it is about 20.4.
    rb->AddForce(20.f * (rb->position() - otro->transform().position2D()));
}

}  // namespace N023_DisparoNaves
