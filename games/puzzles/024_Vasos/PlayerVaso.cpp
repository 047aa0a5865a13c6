/*
 * Moves one player's pointer along the cups during the guessing phase. Update reads the
 * controller's state and the player's button each frame and does nothing in other phases.
 * PosicionInicial resets the column, and AcertarSolucion starts a blink whose end time Update
 * checks.
 */
#include "games/puzzles/024_Vasos/PlayerVaso.h"

#include "games/common/EfectoSprite.h"
#include "games/puzzles/024_Vasos/G024_Vasos.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace G024_Vaso {

void PlayerVaso::Start() { spr = GetComponent<engine::SpriteRenderer>(); }

void PlayerVaso::PosicionInicial() {
    posX = 0;
    const engine::Vector3 p = transform().position();
    transform().SetPosition({0, p.y, p.z});
}

void PlayerVaso::AcertarSolucion() {
    parpadeando = true;
    finParpadeo = engine::Time::time() + tiempoParpadeo;
    if (engine::SpriteRenderer* sprite = spr ? spr.Get() : GetComponent<engine::SpriteRenderer>())
        parpadeo_ = StartCoroutine(Comun::EfectoSprite::Parpadeo(Comun::Efectos::PlayerVaso, sprite));
}

void PlayerVaso::Update() {
    const G024_Vasos* juego = G024_Vasos::instance.Get();
    if (!juego || juego->estadoJuego != G024_Vasos::EstadoJuego::indicarSolucion) return;
    if (parpadeando && engine::Time::time() > finParpadeo) {
        parpadeando = false;
        StopCoroutine(parpadeo_);
        // The blink may be cut while the sprite is faint, so full opacity is put back.
        if (engine::SpriteRenderer* sprite = spr.Get()) sprite->color = sprite->color.WithAlpha(1);
    }
    const bool pulsado = juego->Pulsado(numPlayer);
    // One cup per press, however long it is held.
    if (pulsado && !clic) {
        // Columns run from 0 to 5: a press at 4 gives 5, the next gives 0. The limit must match
        // kVasos.
        posX = posX >= 5 ? 0 : posX + 1;
        const engine::Vector3 p = transform().position();
        transform().SetPosition({float(posX), p.y, p.z});
    }
    clic = pulsado;
}

}  // namespace G024_Vaso
