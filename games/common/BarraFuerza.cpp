/*
 * Fills a bar by its x scale between IniciarMovimiento, which shows it, and FinalizarMovimiento,
 * which hides it; Update pauses the fill while the game is not being played.
 */
#include "games/common/BarraFuerza.h"

#include <algorithm>

#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Comun {

void BarraFuerza::IniciarMovimiento() {
    escala = limiteInf;
    const engine::Vector3 s = transform().localScale();
    // Applied at once, so neither the first frame nor an early Mostrada call gives the width left
    // by the previous charge.
    transform().SetLocalScale({escala, s.y, 1});
    gameObject().SetActive(true);
}

void BarraFuerza::FinalizarMovimiento() { gameObject().SetActive(false); }

float BarraFuerza::Mostrada() const { return transform().localScale().x; }

void BarraFuerza::Update() {
    const JuegoBase* partida = juego.Get();
    if (!partida || !partida->jugando) return;
    // The width shown trails the fill by one frame.
    const engine::Vector3 s = transform().localScale();
    transform().SetLocalScale({escala, s.y, 1});
    escala = std::min(escala + velocidad * engine::Time::deltaTime(), limiteSup);
}

}  // namespace Comun
