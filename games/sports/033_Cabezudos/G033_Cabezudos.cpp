/*
 * Places the players on two sides by the parity of their number and shows a starting score for
 * each. PrepararJugador gives every player object the number and side that PlayerCabezudo later
 * uses to read its stick and aim its kick.
 */
#include "games/sports/033_Cabezudos/G033_Cabezudos.h"

#include <string>

#include "framework/scoreboards/Marcadores.h"
#include "games/common/JuegoComun.h"
#include "games/sports/033_Cabezudos/PlayerCabezudo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace N033_Cabezudos {

namespace {
// Pairs mirror each other and later ones stand nearer the middle: players 2 and 3 start at -3 and
// 3.
constexpr float kXInicio[] = {-4, 4, -3, 3, -2, 2};
}  // namespace

const Comun::FichaJuego& G033_Cabezudos::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 1},
        .continuable = false,
        // Nothing ends it: it plays until the players leave through the menu.
        .finConQuedan = -1,
    };
    return ficha;
}

float G033_Cabezudos::XInicio(int n) { return n >= 0 && n < 6 ? kXInicio[n] : 0.f; }

void G033_Cabezudos::PrepararJugador(int n, engine::GameObject& go) {
    go.transform().SetPosition({XInicio(n), -1, 0});
    if (auto* jugador = go.GetComponent<PlayerCabezudo>()) {
        jugador->numPlayer = n;
        jugador->bot = !EsHumano(n);
        jugador->porteriaIzquierda = n % 2 == 0;
    }
    // The odd players face the other way: pictures and their places mirrored.
    if (n % 2 == 1) {
        // The flip is toggled, not set, so a second call on the same object would undo it. The
        // boot goes from x 0.22 to -0.22.
        for (auto* dibujo : go.GetComponentsInChildren<engine::SpriteRenderer>(true)) dibujo->flipX = !dibujo->flipX;
        for (engine::Transform* parte : go.transform().children()) {
            engine::Vector3 p = parte->localPosition();
            p.x = -p.x;
            parte->SetLocalPosition(p);
        }
    }
}

void G033_Cabezudos::AlEmpezar() {
    // Filled before the early return, so the scores exist even without boards.
    arrayPuntos.assign(size_t(Total()), 0);
    if (!marcadoresJugadores) return;
    marcadoresJugadores->PosicionarMarcadores(140, 30);
    marcadoresJugadores->ConfigurarMarcadores(Total(), Comun::Globales().coloresJugadores);
    for (int n = 0; n < Total(); ++n) marcadoresJugadores->CambiarTexto(n, std::to_string(arrayPuntos[size_t(n)]));
}

}  // namespace N033_Cabezudos
