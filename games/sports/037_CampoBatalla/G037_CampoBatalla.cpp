#include "games/sports/037_CampoBatalla/G037_CampoBatalla.h"

#include "games/common/JuegoComun.h"
#include "games/sports/037_CampoBatalla/PlayerBatalla.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace N037_CampoBatalla {

const Comun::FichaJuego& G037_CampoBatalla::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .continuable = false,
        // Two people and no bot code: no seat can be handed over.
        .conBot = false,
        .comienzoComun = false,
        // Nothing ends it: it plays until the players leave through the menu.
        .finConQuedan = -1,
    };
    return ficha;
}

void G037_CampoBatalla::AlDespertar() {
    // Two people, whatever the mode asked for: each has a board and his own squad buttons.
    plazas_.humanos = jugadoresDevice;
    plazas_.bots = jugadoresBot;
    jugadores_.assign(size_t(jugadoresTotales), nullptr);
    enJuego_.assign(size_t(jugadoresTotales), true);
    puntos_.assign(size_t(jugadoresTotales), 0.f);
    // The two boards side by side, x 0 to 13 and y 0 to 6, fill the view.
    if (engine::Camera* camara = Camara()) {
        engine::Transform& t = camara->transform();
        t.SetPosition({6.5f, 3.5f, t.position().z});
    }
    arrayJugadores = {};
}

void G037_CampoBatalla::PrepararJugador(int n, engine::GameObject& go) {
    auto* jugador = go.GetComponent<PlayerBatalla>();
    if (!jugador || n < 0 || n >= int(arrayJugadores.size())) return;
    jugador->numPlayer = n;
    jugador->bot = false;
    arrayJugadores[size_t(n)] = jugador;
    // The board's backdrop (the player's own sprite, in his colour) under its 7x7 cells.
    const float medio = float(kLadoTablero - 1) / 2;
    go.transform().SetPosition({float(kLadoTablero * n) + medio, medio, 0});
    // His squad buttons sit on a strip in his colour.
    if (engine::GameObject* tira = (n == 0 ? escuadron0GO : escuadron1GO).Get())
        if (auto* fondo = tira->GetComponent<engine::Image>()) fondo->color = Comun::Globales().ColorJugador(n).WithAlpha(0.55f);
}

PlayerBatalla* G037_CampoBatalla::JugadorBatalla(int n) const {
    return n >= 0 && n < int(arrayJugadores.size()) ? arrayJugadores[size_t(n)].Get() : nullptr;
}

}  // namespace N037_CampoBatalla
