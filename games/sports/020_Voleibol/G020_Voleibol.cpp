#include "games/sports/020_Voleibol/G020_Voleibol.h"

#include <string>

#include "games/sports/020_Voleibol/JugadorVoleibol.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

namespace N020_Voleibol {

const Comun::FichaJuego& G020_Voleibol::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 5},
        .continuable = false,
        // Nothing ends it: it plays until the players leave through the menu.
        .finConQuedan = -1,
    };
    return ficha;
}

void G020_Voleibol::AlDespertar() { engine::Physics2D::velocityThreshold = 0; }

void G020_Voleibol::PrepararJugador(int n, engine::GameObject& go) {
    if (n == 0) engine::Log::Message("Jugadores: " + std::to_string(Total()));
    if (auto* jugador = go.GetComponent<JugadorVoleibol>()) {
        jugador->numPlayer = n;
        jugador->bot = !EsHumano(n);
    }
    // Odd players on the right, even ones on the left, all at one point of their side.
    go.transform().SetPosition({n % 2 ? kXInicio : -kXInicio, 0, 0});
}

void G020_Voleibol::AlEmpezar() {}

}  // namespace N020_Voleibol
