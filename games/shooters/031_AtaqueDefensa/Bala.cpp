/*
 * Flies a pooled bullet along x and switches it off past the end of the board. The hit itself is
 * handled by the attacker it touches.
 */
#include "games/shooters/031_AtaqueDefensa/Bala.h"

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/shooters/031_AtaqueDefensa/Atacante.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace G031_AtaqueDefensa {

void Bala::Awake() {
    velocidad = 1;
    fuerzaAtaque = 1;
    spr = GetComponent<engine::SpriteRenderer>();
    // Kept so that each reuse can start from the template's scale.
    escalaInicial = transform().localScale();
}

// Needed before each flight: a bullet that has hit comes back with force 0 and its last side's
// colour.
void Bala::AsignarBalaJugador(int nPlayer) {
    fuerzaAtaque = 1;
    numPlayer = nPlayer;
    transform().SetLocalScale(escalaInicial);
    sentido = nPlayer == 1 ? -1 : 1;
    if (engine::SpriteRenderer* dibujo = spr.Get()) dibujo->color = Comun::Globales().coloresJugadores[nPlayer == 1 ? 1 : 0];
}

void Bala::Update() {
    transform().Translate({velocidad * engine::Time::deltaTime() * float(sentido), 0, 0}, engine::Space::World);
    const float x = transform().position().x;
    // Only the end it flies towards is tested, with the attackers' own goal limits.
    if ((sentido > 0 && x > Atacante::kMetaRoja) || (sentido < 0 && x < Atacante::kMetaAzul)) gameObject().SetActive(false);
}

}  // namespace G031_AtaqueDefensa
