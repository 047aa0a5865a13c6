#pragma once
// What a game states of itself for the game base: its id, who plays, how players are named, how the
// standings are written, and its optional countdown and starting ring. One record per game.
#include <functional>
#include <string>

#include "games/common/Plazas.h"

class VariablesGlobales;

namespace Comun {

// How a Device game ranks its humans at the end.
enum class FormaPosiciones {
    // Each human who drops out goes to the front, the survivors last: winner first, unsorted.
    Eliminacion,
    // Every human in player order with his count, sorted lowest first (times, places).
    CuentaMenorPrimero,
    // As above, then turned round: the highest count leads (points, laps).
    CuentaMayorPrimero,
};

// A time limit shown on two texts, one for each long side of the screen.
struct CuentaAtras {
    // The limit in seconds, usually a per-game option of the global state; none (<= 0) turns it off.
    std::function<float(const VariablesGlobales&)> limite;
    // Which of the two texts a Single game hides: 0, 1, or -1 for none.
    int ocultaEnSingle = 1;
    // In Single the clock running out loses the level (a target not reached in time); otherwise it wins it.
    bool pierdeEnSingle = false;
    // After a rewarded continue the clock starts again from this many seconds; 0 leaves it as it stands.
    float segundosContinuar = 0;
};

// Which way a player on the starting ring faces: his local up axis toward the centre, away from it,
// or left as the template has it.
enum class MiradaAnillo { Ninguna, HaciaCentro, HaciaFuera };

struct AnilloSalida {
    float radio = 0;
    MiradaAnillo mirada = MiradaAnillo::Ninguna;
};

struct FichaJuego {
    int id = -1;
    ReglasPlazas plazas{};
    // When set, the seat rules read from the run's global state instead of `plazas`.
    std::function<ReglasPlazas(const VariablesGlobales&)> reglasPlazas{};
    // Players are named prefijo + number, bots prefijo + number + sufijoBot.
    std::string prefijoNombre = "Player";
    std::string sufijoBot = "Bot";
    // Tint the player's own sprite (when it has one) in his colour.
    bool colorearJugador = true;
    FormaPosiciones forma = FormaPosiciones::Eliminacion;
    bool puntuacionOculta = true;
    bool contarPuntuacionTorneo = false;
    // The score an eliminated player is written with.
    float puntuacionEliminado = -1;
    // The end of a Device game is a level of a chain (only its winners go on).
    bool nivelesDevice = false;
    // The game can continue after a rewarded advert in Single; when not, a lost level is offered none.
    bool continuable = true;
    // The game has bot code that can steer a person's handed seat ({"bot": N} in scripts).
    bool conBot = true;
    // Start runs the common start step (fresh standings, the game counted, the start event) and the
    // registration for a rewarded continue; false skips both (a prototype that only sets a scene up).
    bool comienzoComun = true;
    // A game ends by itself once at most this many counted players remain (elimination games); -1: never.
    int finConQuedan = 1;
    CuentaAtras cuentaAtras{};
    AnilloSalida anillo{};
};

}  // namespace Comun
