/*
 * Runs a pick-up's cycle: blink, wait, be taken, move elsewhere and blink again. The parpadeando
 * flag is the lock: while it is set no ship can take the pick-up, and Update clears it once
 * finParpadeo has passed. The shots themselves are fired by the ship that touched it.
 */
#include "games/shooters/023_DisparoNaves/ItemDisparo.h"

#include "games/common/EfectoSprite.h"
#include "games/shooters/023_DisparoNaves/G023_DisparoNaves.h"
#include "games/shooters/023_DisparoNaves/PlayerDisparoNaves.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N023_DisparoNaves {

void ItemDisparo::Awake() { spr = GetComponent<engine::SpriteRenderer>(); }

// None can be taken in the first 2 s.
void ItemDisparo::Start() { Parpadear(); }

void ItemDisparo::CambiarTipoItem(TipoItemDisparo tipo) {
    tipoItemDisparo = tipo;
    const G023_DisparoNaves* juego = G023_DisparoNaves::instance.Get();
    const size_t k = size_t(tipo);
    // A kind with no sprite in the list keeps the present look but still changes what the pick-up
    // gives.
    if (spr && juego && k < juego->spriteItems.size()) spr->sprite = juego->spriteItems[k];
}

void ItemDisparo::PosicionarItem() {
    const G023_DisparoNaves& juego = *G023_DisparoNaves::instance;
    auto sorteo = [&]() -> engine::Vector2 {
        // The margin keeps pick-ups off the wrap edges: with 0.8 and limits of ±4, y falls between
        // -3.2 and 3.2.
        return {engine::Random::Range(juego.bordeIzquierdo + separacion, juego.bordeDerecho - separacion),
                engine::Random::Range(juego.bordeInferior + separacion, juego.bordeSuperior - separacion)};
    };
    engine::Vector2 sitio = sorteo();
    for (int intento = 0; intento < 1001 && engine::Physics2D::OverlapCircle(sitio, 0.7f); ++intento) sitio = sorteo();
    if (engine::Physics2D::OverlapCircle(sitio, 0.7f)) sitio = sorteo();
    transform().SetPosition({sitio.x, sitio.y, 0});
}

void ItemDisparo::Parpadear() {
    // A second call during a blink only moves the deadline, so two blink coroutines never run on
    // one sprite.
    if (!parpadeando) {
        parpadeando = true;
        if (spr) lastRoutine = StartCoroutine(Comun::EfectoSprite::Parpadeo(Comun::Efectos::ItemDisparo, spr.Get()));
    }
    finParpadeo = engine::Time::time() + tiempoParpadeo;
}

void ItemDisparo::Update() {
    const G023_DisparoNaves* juego = G023_DisparoNaves::instance.Get();
    if (!juego || !juego->jugando || !parpadeando || engine::Time::time() <= finParpadeo) return;
    StopCoroutine(lastRoutine);
    lastRoutine = {};
    parpadeando = false;
    // The blink may be cut at any point, so the normal colour is put back by hand.
    if (spr) spr->color = engine::Color::white();
}

// Stay rather than enter: a ship already resting on the pick-up when the blink ends still gets it.
void ItemDisparo::OnTriggerStay2D(engine::Collider2D& otro) {
    const G023_DisparoNaves* juego = G023_DisparoNaves::instance.Get();
    if (!juego || !juego->jugando || parpadeando || !otro.gameObject().CompareTag(PlayerDisparoNaves::kTag)) return;
    auto* nave = otro.gameObject().GetComponent<PlayerDisparoNaves>();
    if (!nave) return;
    // Locks the pick-up before anything else, so a second ship touching it in the same step gets
    // nothing.
    Parpadear();
    PosicionarItem();
    if (tipoItemDisparo == TipoItemDisparo::circular) nave->DispararCircular();
    else nave->DispararLineal();
}

}  // namespace N023_DisparoNaves
