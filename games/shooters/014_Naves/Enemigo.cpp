/*
 * Runs one enemy's life. Awake places it outside the view, and Update carries it left, firing
 * whenever proximaBala has passed. Derribar is the way out when a Bala or a JugadorNave hits it:
 * it sets derribado first, and those classes read that flag to leave a falling enemy alone.
 * Movement and fire wait while the game is not in play.
 */
#include "games/shooters/014_Naves/Enemigo.h"

#include "games/shooters/014_Naves/Bala.h"
#include "games/shooters/014_Naves/G014_Naves.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N014_Naves {

void Enemigo::Awake() {
    const G014_Naves* juego = G014_Naves::instance.Get();
    const float derecha = juego ? juego->bordeDerecho : 8.f;
    transform().SetPosition({derecha + 3, engine::Random::Range(-3.5f, 3.5f), 0});
    // The bots' box casts search this layer; on another one they would not see the enemy coming.
    gameObject().layer = engine::Layers::miLayer0;
}

void Enemigo::Start() {
    const G014_Naves* juego = G014_Naves::instance.Get();
    auto* spr = GetComponent<engine::SpriteRenderer>();
    if (juego && spr && !juego->spritesEnemigos.empty())
        spr->sprite = juego->spritesEnemigos[size_t(engine::Random::Range(0, int(juego->spritesEnemigos.size())))];
}

void Enemigo::Update() {
    const G014_Naves* juego = G014_Naves::instance.Get();
    if (!juego || !juego->jugando || derribado) return;
    transform().Translate({-velocidad * engine::Time::deltaTime(), 0, 0}, engine::Space::World);
    if (transform().position().x < juego->bordeIzquierdo - 3) {
        engine::Destroy(&gameObject());
        return;
    }
    // proximaBala starts at 0, so the first shot leaves without a wait; later ones follow the
    // random delay set in Disparar.
    if (engine::Time::time() > proximaBala) Disparar();
}

void Enemigo::Disparar() {
    const G014_Naves& juego = *G014_Naves::instance;
    if (juego.prefabBala) {
        engine::GameObject* go = engine::Instantiate(*juego.prefabBala, transform().position(), engine::Quat::identity(),
                                                     juego.balasGO ? &juego.balasGO->transform() : nullptr);
        if (auto* bala = go->GetComponent<Bala>()) bala->deNave = false;
    }
    // Set even when there is no template, so the timer moves on instead of trying again each
    // frame.
    proximaBala = engine::Time::time() + juego.EsperaDisparoEnemigo();
}

void Enemigo::Derribar() {
    if (derribado) return;
    derribado = true;
    SetEnabled(false);
    // The collider goes now and the object 3 s later, so the wreck stops neither bullets nor ships
    // while its sound and explosion play.
    if (auto* col = GetComponent<engine::Collider2D>()) engine::Destroy(col);
    if (auto* sonido = GetComponent<engine::AudioSource>()) sonido->Play();
    // The explosion shows over the ship.
    for (engine::Transform* hijo : transform().children()) hijo->gameObject().SetActive(true);
    if (auto* spr = GetComponent<engine::SpriteRenderer>()) spr->color.a = 0.35f;
    engine::Destroy(&gameObject(), 3);
}

}  // namespace N014_Naves
