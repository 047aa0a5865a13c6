/*
 * Sends one enemy across the band: Start draws its direction, look and x and places it at the end
 * it comes from, and Update removes it once it has passed the opposite end.
 */
#include "games/section_runners/044_SaltarPlataformas/Enemigo.h"

#include "games/section_runners/044_SaltarPlataformas/G044_SaltarPlataformas.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N044_SaltarPlataformas {

using G = G044_SaltarPlataformas;

void Enemigo::Start() {
    const G* juego = G::instance.Get();
    sentido = engine::Random::Range(0, 2) == 0 ? -1.f : 1.f;
    if (engine::Random::Range(0, 2) == 0)
        if (auto* anim = GetComponent<engine::Animator>()) anim->Play("enemigo2");
    float y = -kLimite;
    if (sentido < 0) {
        y = kLimite;
        if (auto* dibujo = GetComponent<engine::SpriteRenderer>()) dibujo->flipX = true;
    }
    const float izquierdo = juego ? juego->Bordes().izquierdo : 0.f, derecho = juego ? juego->Bordes().derecho : 0.f;
    // The range is moved 2 units toward -x, up the climb, so it reaches past the view's upper edge
    // and stops short of the lower one: edges at -10 and 10 give -12 to 8.
    const float x = engine::Random::Range(izquierdo - 2, derecho - 2);
    transform().SetPosition({x, y, 0});
    if (auto* rb = GetComponent<engine::Rigidbody2D>()) {
        // A kinematic body crossing at its speed pushes the players it meets.
        rb->SetPosition({x, y});
        rb->SetVelocity({0, velocidad * sentido});
    }
}

void Enemigo::Update() {
    // Along its own x, which the template turns to the world's +y; it pushes players as it goes.
    if (!GetComponent<engine::Rigidbody2D>()) transform().Translate({velocidad * sentido * engine::Time::deltaTime(), 0, 0});
    const float y = transform().position().y;
    // Only the end it is heading for is tested, because it starts exactly on the other limit.
    if ((sentido > 0 && y > kLimite) || (sentido < 0 && y < -kLimite)) engine::Destroy(&gameObject());
}

}  // namespace N044_SaltarPlataformas
