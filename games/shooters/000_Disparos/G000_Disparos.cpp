/*
 * Runs the match on top of the shared game base, keeping the ships in a list indexed by player
 * number. PrepararJugador fills that list and places each ship, AlEmpezar sets the scores and
 * walls, and ActualizarJuego passes button states on to the ships. A ship that is hit reports back
 * through JugadorFuera, which leaves the elimination to the base.
 */
#include "games/shooters/000_Disparos/G000_Disparos.h"

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/shooters/000_Disparos/Jugador.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace N000_Disparos {

const Comun::FichaJuego& G000_Disparos::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // No bots: every seat is a person.
        .plazas = {.plazasDevice = 0},
        .prefijoNombre = "Jugador",
        .colorearJugador = false,
        .forma = Comun::FormaPosiciones::Eliminacion,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = false,
        .continuable = false,
        .conBot = false,
        .finConQuedan = 1,
    };
    return ficha;
}

// The list keeps six entries, of which the first n count. For four, the entries shift down in
// order to give the corners (-3,-3), (3,-3), (3,3), (-3,3); each is read before it is overwritten.
// Two players get opposite corners, (-3,-3) and (3,3).
std::vector<engine::Vector2> G000_Disparos::PosicionesSalida(int n) {
    std::vector<engine::Vector2> p{{-3, -3}, {0, -3}, {3, -3}, {3, 3}, {0, 3}, {-3, 3}};
    switch (n) {
        case 5: p[4] = p[5]; break;
        case 4: p[1] = p[2]; p[2] = p[3]; p[3] = p[5]; break;
        case 3: p[1] = p[2]; p[2] = p[3]; break;
        case 2: p[1] = p[3]; break;
        default: break;
    }
    return p;
}

void G000_Disparos::PrepararJugador(int n, engine::GameObject& go) {
    auto* jugador = go.GetComponent<N000_Disparos::Jugador>();
    if (!jugador) return;
    jugador->numero = n;
    if (jugador->colorJugador) jugador->colorJugador->color = Comun::Globales().ColorJugador(n);
    const std::vector<engine::Vector2> salida = PosicionesSalida(Total());
    const engine::Vector2 p = salida[size_t(n % 6)];
    go.transform().SetPosition({p.x, p.y, 0});
    // Grows to fit whatever number arrives, so ships may be prepared in any order; gaps hold empty
    // references.
    if (int(jugadores.size()) <= n) jugadores.resize(size_t(n) + 1);
    jugadores[size_t(n)] = jugador;
}

void G000_Disparos::AlEmpezar() {
    // Every place is written with -1, the winner's too (the scores are hidden).
    for (int n = 0; n < Total(); ++n) FijarPuntos(n, -1);
    // Each wall one unit outside its edge of the view.
    if (engine::GameObject* bordes = bordesGO.Get()) {
        const Comun::BordesVista b = Bordes();
        // With a top edge at 5, the wall's centre goes to 6. The order must match the children
        // made by ConstruirParedes.
        const engine::Vector3 sitios[4] = {{0, b.superior + 1, 0}, {0, b.inferior - 1, 0}, {b.izquierdo - 1, 0, 0}, {b.derecho + 1, 0, 0}};
        for (int k = 0; k < 4 && k < bordes->transform().childCount(); ++k)
            bordes->transform().GetChild(k)->SetPosition(sitios[k]);
    }
}

void G000_Disparos::ActualizarJuego() {
    // Released buttons are passed on too, since a ship spins and reverses on false.
    for (int n = 0; n < Total(); ++n)
        if (N000_Disparos::Jugador* jugador = jugadores.size() > size_t(n) ? jugadores[size_t(n)].Get() : nullptr)
            jugador->Pulsado(Pulsado(n));
}

void G000_Disparos::JugadorFuera(int numero) { Eliminar(numero); }

}  // namespace N000_Disparos
