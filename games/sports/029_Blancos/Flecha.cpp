/*
 * Gives the shared arrow this game's launch side and its hit rules, where Tocar returns the
 * transform to stick to, or null for no hit.
 */
#include "games/sports/029_Blancos/Flecha.h"

#include "games/sports/029_Blancos/G029_Blancos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace N029_Blancos {

void Flecha::Disparar(float fuerza, int numPlayer_, bool bot_) {
    // An arrow launched at exactly height 0 counts as below the middle.
    Comun::Flecha::Disparar(fuerza, numPlayer_, bot_, transform().position().y > 0);
}

const Comun::JuegoBase* Flecha::Juego() const { return G029_Blancos::instance.Get(); }

engine::Transform* Flecha::Tocar(engine::GameObject& tocado) {
    if (tocado.CompareTag(G029_Blancos::kTagDiana)) {
        G029_Blancos::instance->Diana(numPlayer);
        return &tocado.transform();
    }
    if (tocado.CompareTag(G029_Blancos::kTagObstaculo)) {
        // The tagged collider is a child of the moving board, so the arrow is handed the board
        // itself.
        engine::Transform* padre = tocado.transform().parent();
        return padre ? padre : &tocado.transform();
    }
    return nullptr;
}

}  // namespace N029_Blancos
