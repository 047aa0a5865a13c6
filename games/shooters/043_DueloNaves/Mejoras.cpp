/*
 * Moves a power-up from its birth to its pickup. Awake draws the kind, a starting point just
 * outside the view and a heading towards the middle; Update then drifts it along that fixed
 * heading while a game is in play. It ends either by touching a ship, which receives the kind
 * through RecogerMejora, or by drifting well past the far side.
 */
#include "games/shooters/043_DueloNaves/Mejoras.h"

#include <cmath>

#include "games/shooters/043_DueloNaves/G043_DueloNaves.h"
#include "games/shooters/043_DueloNaves/PlayerNaveDuelo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N043_DueloNaves {

// The kind is stored even when no sprite matches it; the old look then stays, and a ship ignores a
// kind it doesn't know.
void Mejoras::CambiarTipo(int tipo) {
    tipoMejora = tipo;
    auto* spr = GetComponent<engine::SpriteRenderer>();
    if (spr && tipo >= 0 && tipo < int(spritesMejoras.size())) spr->sprite = spritesMejoras[size_t(tipo)];
}

void Mejoras::Awake() {
    const G043_DueloNaves* juego = G043_DueloNaves::instance.Get();
    if (!juego) return;
    CambiarTipo(engine::Random::Range(0, kTipos));
    const float izq = juego->bordeIzquierdo - margen, der = juego->bordeDerecho + margen;
    const float abajo = juego->bordeInferior - margen, arriba = juego->bordeSuperior + margen;
    engine::Vector2 p;
    // Picks one of the four sides with equal chance, then a random point along it, corners
    // included.
    switch (engine::Random::Range(0, 4)) {
        case 0: p = {izq, engine::Random::Range(abajo, arriba)}; break;
        case 1: p = {der, engine::Random::Range(abajo, arriba)}; break;
        case 2: p = {engine::Random::Range(izq, der), arriba}; break;
        default: p = {engine::Random::Range(izq, der), abajo}; break;
    }
    transform().SetPosition({p.x, p.y, 0});
    // Aimed at a point within 3.5 units of the middle.
    const float angulo = engine::Random::Range(0.f, 360.f) * engine::Mathf::Deg2Rad;
    // The square root spreads the aim points evenly over the disc instead of crowding them at the
    // centre: a draw of 0.25 gives radius 1.75, half the radius for a quarter of the area.
    const float radio = 3.5f * std::sqrt(engine::Random::value());
    const engine::Vector2 meta{radio * std::cos(angulo), radio * std::sin(angulo)};
    direccion = engine::Vec2::Normalized(meta - p);
    velocidadMejoras = engine::Random::Range(0.5f, 0.8f);
}

void Mejoras::Update() {
    const G043_DueloNaves* juego = G043_DueloNaves::instance.Get();
    if (!juego || !juego->jugando) return;
    const engine::Vector2 paso = direccion * (velocidadMejoras * engine::Time::deltaTime());
    transform().Translate({paso.x, paso.y, 0}, engine::Space::World);
    const engine::Vector3 p = transform().position();
    // The limit lies one unit beyond the starting line, so a new power-up isn't destroyed at once.
    // With a right edge of 8 it starts at 9 and goes past 10. Testing absolute values against the
    // right and top edges relies on a view centred on the origin.
    if (std::fabs(p.x) > juego->bordeDerecho + margen + 1 || std::fabs(p.y) > juego->bordeSuperior + margen + 1)
        engine::Destroy(&gameObject());
}

void Mejoras::OnTriggerEnter2D(engine::Collider2D& otro) {
    // A power-up already taken stays until its destruction is carried out, so this test keeps a
    // second ship touching it from being served too.
    if (gameObject().isPendingDestroy() || !otro.gameObject().CompareTag(PlayerNaveDuelo::kTag)) return;
    auto* nave = otro.gameObject().GetComponent<PlayerNaveDuelo>();
    if (!nave) return;
    nave->RecogerMejora(tipoMejora);
    engine::Destroy(&gameObject());
}

}  // namespace N043_DueloNaves
