/*
 * Carries a bullet from its shooter to whatever it meets. The shooter sets deNave, and numPlayer
 * for a ship, before Start turns that side into a heading, a tag and a look. Update then moves it
 * along x, and the trigger handler decides the outcome: it destroys bullets itself, but acts on
 * enemies, ships and the kill count through Enemigo, JugadorNave and the game.
 */
#include "games/shooters/014_Naves/Bala.h"

#include "games/shooters/014_Naves/Enemigo.h"
#include "games/shooters/014_Naves/G014_Naves.h"
#include "games/shooters/014_Naves/JugadorNave.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N014_Naves {

void Bala::Start() {
    const G014_Naves* juego = G014_Naves::instance.Get();
    auto* spr = GetComponent<engine::SpriteRenderer>();
    const size_t look = deNave ? 0 : 1;
    if (spr && juego && look < juego->spritesBalas.size()) spr->sprite = juego->spritesBalas[look];
    if (deNave) {
        sentido = 1;
        gameObject().tag = kTagNave;
    } else {
        sentido = -1;
        gameObject().tag = kTagEnemigo;
        // Puts the bullet on the layer the bots' box casts search, so FuerzaBot can dodge it.
        gameObject().layer = engine::Layers::miLayer0;
    }
}

void Bala::Update() {
    const G014_Naves* juego = G014_Naves::instance.Get();
    if (!juego || !juego->jugando) return;
    transform().Translate({velocidad * float(sentido) * engine::Time::deltaTime(), 0, 0}, engine::Space::World);
    const float x = transform().position().x;
    // With the right edge at 8, a ship's bullet goes once x passes 11.
    if (deNave ? x > juego->bordeDerecho + 3 : x < juego->bordeIzquierdo - 3) engine::Destroy(&gameObject());
}

void Bala::OnTriggerEnter2D(engine::Collider2D& otro) {
    G014_Naves* juego = G014_Naves::instance.Get();
    engine::GameObject& go = otro.gameObject();
    // A bullet touching two things in one step is spent on the first; the pending check stops it
    // from scoring twice.
    if (!juego || !juego->jugando || gameObject().isPendingDestroy() || go.isPendingDestroy()) return;
    const auto* otra = go.GetComponent<Bala>();
    if (otra && otra->deNave != deNave) {
        engine::Log::Message(deNave ? "COLISION BALA" : "COLISION BALA2");
        engine::Destroy(&go);
        engine::Destroy(&gameObject());
        return;
    }
    if (deNave && go.CompareTag(Enemigo::kTag)) {
        auto* enemigo = go.GetComponent<Enemigo>();
        // Not yet on screen, or already going down: the bullet flies on.
        if (!enemigo || enemigo->derribado || go.transform().position().x >= juego->bordeDerecho) return;
        // Sets derribado at once, so a second bullet arriving in the same step cannot count this
        // enemy again.
        enemigo->Derribar();
        engine::Destroy(&gameObject());
        juego->EnemigoMuerto(numPlayer);
        return;
    }
    if (!deNave && go.CompareTag(JugadorNave::kTag)) {
        engine::Log::Message("COLISION NAVE");
        if (auto* nave = go.GetComponent<JugadorNave>()) nave->Parpadear();
        engine::Destroy(&gameObject());
    }
}

}  // namespace N014_Naves
