/*
 * Fills a bar by its x scale: IniciarMovimiento resets and shows it, Update widens it while the
 * game runs, Mostrada reads the width and FinalizarMovimiento hides it.
 */
#include "games/sports/025_Arqueros/BarraFuerza.h"

#include <algorithm>

#include "games/sports/025_Arqueros/G025_Arqueros.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N025_Arqueros {

void BarraFuerza::IniciarMovimiento() {
    escala = limiteInf;
    const engine::Vector3 s = transform().localScale();
    transform().SetLocalScale({escala, s.y, 1});
    // Shown only after the reset, so the last charge's width does not appear.
    gameObject().SetActive(true);
}

void BarraFuerza::FinalizarMovimiento() { gameObject().SetActive(false); }

float BarraFuerza::Mostrada() const { return transform().localScale().x; }

void BarraFuerza::Update() {
    const G025_Arqueros* juego = G025_Arqueros::instance.Get();
    if (!juego || !juego->jugando) return;
    // The width shown trails the fill by one frame.
    const engine::Vector3 s = transform().localScale();
    transform().SetLocalScale({escala, s.y, 1});
    // From 0.01 to 0.9 at 1.7 a second takes about 0.52 seconds; the fill then holds.
    escala = std::min(escala + velocidad * engine::Time::deltaTime(), limiteSup);
}

}  // namespace N025_Arqueros
