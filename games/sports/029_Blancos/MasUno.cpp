/*
 * Sets the marker one unit left of the target at its start, then moves it away from y 0 each frame
 * until it destroys itself.
 */
#include "games/sports/029_Blancos/MasUno.h"

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/sports/029_Blancos/G029_Blancos.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace N029_Blancos {

void MasUno::CambiarColor(int numPlayer) {
    if (auto* dibujo = GetComponent<engine::SpriteRenderer>()) dibujo->color = Comun::Globales().ColorJugador(numPlayer);
}

void MasUno::Start() {
    const G029_Blancos* juego = G029_Blancos::instance.Get();
    // The target's place is read just once, so the marker does not follow it afterwards.
    if (juego && juego->dianaGO) transform().SetPosition(juego->dianaGO->transform().position() + engine::Vector3(-1, 0, 0));
}

void MasUno::Update() {
    const float y = transform().position().y;
    // The direction is chosen again each frame from the sign of y: 2 goes up, -2 goes down, and
    // exactly 0 goes down.
    transform().Translate({0, (y > 0 ? 1.f : -1.f) * velocidad * engine::Time::deltaTime(), 0});
    if (transform().position().y > 6 || transform().position().y < -6) engine::Destroy(&gameObject());
}

}  // namespace N029_Blancos
