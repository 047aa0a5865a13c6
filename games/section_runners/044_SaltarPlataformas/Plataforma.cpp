/*
 * Moves a platform along y on each frame of running play, then gives the players parented to it
 * the same displacement. Awake caches the collider and sprite that Start and Parpadear work on.
 * PlayerSaltar makes itself a child of what it lands on, and both LlevarJinetes and
 * DestruirPlataforma depend on that parenting, together with the tag, to find the riders.
 */
#include "games/section_runners/044_SaltarPlataformas/Plataforma.h"

#include "games/section_runners/044_SaltarPlataformas/G044_SaltarPlataformas.h"
#include "games/section_runners/044_SaltarPlataformas/PlayerSaltar.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N044_SaltarPlataformas {

using G = G044_SaltarPlataformas;

void Plataforma::Awake() {
    col = GetComponent<engine::Collider2D>();
    spr = GetComponent<engine::SpriteRenderer>();
}

void Plataforma::Start() {
    const G* juego = G::instance.Get();
    if (tipoPlataforma == kParpadeo) frecuenciaParpadeo = engine::Random::Range(0.4f, 0.6f);
    // Types run from 1 while the sprite list runs from 0, so kRompible (3) takes sprite 2.
    // kNinguna (0) fails the range test and keeps the sprite it has.
    if (juego && spr && tipoPlataforma >= kNormal && tipoPlataforma <= kRompible)
        spr->sprite = juego->spritesPlataformas[size_t(tipoPlataforma - 1)];
}

// The flag starts false and the timer at 0, so the first call switches the platform on and the
// next, one period later, switches it off.
void Plataforma::Parpadear() {
    activoParpadeo = !activoParpadeo;
    if (col) col->SetEnabled(activoParpadeo);
    if (spr) spr->SetEnabled(activoParpadeo);
    temporizadorParpadeo = engine::Time::time() + frecuenciaParpadeo;
}

void Plataforma::Update() {
    const G* juego = G::instance.Get();
    if (!juego || !juego->jugando) return;
    if (tipoPlataforma == kParpadeo && engine::Time::time() > temporizadorParpadeo) Parpadear();
    engine::Transform& t = transform();
    const float antes = t.position().y;
    t.Translate({0, juego->velocidadPlataforma * engine::Time::deltaTime() * sentido, 0}, engine::Space::World);
    const float y = t.position().y;
    // Shifting by the whole band keeps the overshoot: 5.03 becomes -4.97. The riders' dy is
    // measured after this, so they wrap with the platform.
    if (sentido > 0 && y > kLimite) t.Translate({0, -2 * kLimite, 0}, engine::Space::World);
    else if (sentido < 0 && y < -kLimite) t.Translate({0, 2 * kLimite, 0}, engine::Space::World);
    LlevarJinetes(t.position().y - antes);
    if (t.position().x > juego->Bordes().derecho + 2) DestruirPlataforma();
}

void Plataforma::LlevarJinetes(float dy) {
    // A moving parent does not carry a body: the players riding it are moved along with it.
    for (engine::Transform* hijo : transform().children()) {
        if (!hijo->gameObject().CompareTag(PlayerSaltar::kTag)) continue;
        if (auto* rb = hijo->gameObject().GetComponent<engine::Rigidbody2D>()) {
            const engine::Vector2 p = rb->position();
            rb->SetPosition({p.x, p.y + dy});
        }
    }
}

void Plataforma::DestruirPlataforma() {
    const G* juego = G::instance.Get();
    engine::Transform* jugadores = juego && juego->jugadoresGO ? &juego->jugadoresGO->transform() : nullptr;
    // Counts down because SetParent takes the child out of the list being walked.
    for (int k = transform().childCount() - 1; k >= 0; --k) {
        engine::Transform* hijo = transform().GetChild(k);
        if (hijo && hijo->gameObject().CompareTag(PlayerSaltar::kTag)) hijo->SetParent(jugadores);
    }
    engine::Destroy(&gameObject());
}

}  // namespace N044_SaltarPlataformas
