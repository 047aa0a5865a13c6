/*
 * Gives the common arrow its answers for this game: which game it belongs to and what happens when
 * it touches an object.
 */
#include "games/sports/025_Arqueros/Flecha.h"

#include "games/sports/025_Arqueros/G025_Arqueros.h"
#include "games/sports/025_Arqueros/PlayerArquero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace N025_Arqueros {

const Comun::JuegoBase* Flecha::Juego() const { return G025_Arqueros::instance.Get(); }

engine::Transform* Flecha::Tocar(engine::GameObject& tocado) {
    // A null result lets the arrow fly on; a transform is what it sticks in.
    if (!tocado.CompareTag(PlayerArquero::kTag)) return nullptr;
    const auto* arquero = tocado.GetComponent<PlayerArquero>();
    if (!arquero || arquero->numPlayer == numPlayer) return nullptr;
    // A bot's arrow still sticks in another bot, but takes no life.
    if (!(arquero->bot && bot)) G025_Arqueros::instance->RecibirFlechazo(arquero->numPlayer);
    return &tocado.transform();
}

}  // namespace N025_Arqueros
