/*
 * Controls one item of the field: where it lies, what it is, and what happens when a player takes
 * it. A taken item is not destroyed but moved to a new random spot with the same kind, so the
 * counts of each kind hold and the fruits in listaFrutas stay valid targets. After each move it
 * blinks, and while parpadeando is set it cannot be taken.
 */
#include "games/arena/021_ComeCome/ItemCome.h"

#include "games/arena/021_ComeCome/G021_ComeCome.h"
#include "games/arena/021_ComeCome/PlayerCome.h"
#include "games/common/EfectoSprite.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N021_ComeCome {

// Fetched here rather than in Start because CrearItems calls CambiarTipoItem straight after
// cloning, and that needs the sprite renderer.
void ItemCome::Awake() { spr = GetComponent<engine::SpriteRenderer>(); }

// Nothing can be taken in the first 3 s.
void ItemCome::Start() { Parpadear(); }

// A value outside 0 to 2 is ignored. The kind is stored even if its picture cannot be set.
void ItemCome::CambiarTipoItem(TipoItem tipo) {
    const int k = int(tipo);
    if (k < 0 || k > 2) return;
    tipoItem = tipo;
    const G021_ComeCome* juego = G021_ComeCome::instance.Get();
    if (spr && juego && size_t(k) < juego->spriteItems.size()) spr->sprite = juego->spriteItems[size_t(k)];
}

engine::Vector2 ItemCome::PosAleatoria() const {
    const G021_ComeCome* juego = G021_ComeCome::instance.Get();
    if (!juego) return {0, 0};
    return {engine::Random::Range(juego->bordeIzquierdo + separacion, juego->bordeDerecho - separacion),
            engine::Random::Range(juego->bordeInferior + separacion, juego->bordeSuperior - separacion)};
}

// Draws again while the spot is occupied, at most kReintentos times; the last draw is used
// untested, so a crowded field cannot hang the loop.
void ItemCome::PosicionarItem() {
    engine::Vector2 sitio = PosAleatoria();
    for (int intento = 0; intento < kReintentos && engine::Physics2D::OverlapCircle(sitio, kRadioLibre); ++intento)
        sitio = PosAleatoria();
    transform().SetPosition({sitio.x, sitio.y, 0});
}

void ItemCome::Parpadear() {
    // The flag is set even without a sprite, because it also blocks taking.
    if (!parpadeando) {
        parpadeando = true;
        if (spr) lastRoutine = StartCoroutine(Comun::EfectoSprite::Parpadeo(Comun::Efectos::ItemCome, spr.Get()));
    }
    finParpadeo = engine::Time::time() + tiempoParpadeo;
}

void ItemCome::FinParpadear() {
    parpadeando = false;
    StopCoroutine(lastRoutine);
    lastRoutine = {};
    if (spr) spr->color = engine::Color::white();
}

void ItemCome::Update() {
    const G021_ComeCome* juego = G021_ComeCome::instance.Get();
    if (!juego || !juego->jugando || !parpadeando) return;
    if (engine::Time::time() > finParpadeo) FinParpadear();
}

// Stay rather than Enter: a player already standing on the item when its blink ends still takes
// it.
void ItemCome::OnTriggerStay2D(engine::Collider2D& otro) {
    const G021_ComeCome* juego = G021_ComeCome::instance.Get();
    if (!juego || !juego->jugando || parpadeando) return;
    // Set before the effect, so a second player touching the item in the same step gets nothing.
    Parpadear();
    // Whatever touches the item sends it elsewhere; only a PlayerCome gets the effect.
    PosicionarItem();
    PlayerCome* jugador = otro.gameObject().GetComponent<PlayerCome>();
    if (!jugador) return;
    switch (tipoItem) {
        case TipoItem::bomba: jugador->CambiarEstadoJugador(EstadoJugador::despacio); break;
        case TipoItem::speed: jugador->CambiarEstadoJugador(EstadoJugador::rapido); break;
        case TipoItem::fruit: jugador->Comer(); break;
    }
}

}  // namespace N021_ComeCome
