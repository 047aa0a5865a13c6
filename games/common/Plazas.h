#pragma once
// Who plays a game: the mode turned into humans, bots and the level, within the game's catalogue row.
// Humans are seats 0 .. humanos - 1, bots the seats after them.
#include "framework/state/VariablesGlobales.h"

namespace Comun {

// How a game fills its places beyond the humans.
struct ReglasPlazas {
    // Single: the bots beside player 0.
    int botsSingle = 0;
    // Single: the bots beside player 0 at a level (1 .. the catalogue's count), in place of botsSingle
    // when set.
    int (*botsSinglePorNivel)(int nivel) = nullptr;
    // Device: humans and bots together never pass this many (the seats around the screen).
    int plazasDevice = 6;
    // Device: the bots fill every free place up to plazasDevice, whatever numeroBots asks (a field of
    // runners); otherwise min(numeroBots, plazasDevice - humans).
    bool rellenarConBots = false;
};

struct Plazas {
    bool single = false;
    int humanos = 1;
    int bots = 0;
    // 1 .. the catalogue's level count of the mode.
    int nivel = 1;

    int Total() const { return humanos + bots; }
    // A seat of a person: counted as a human in the standings, the scoreboards and the controls.
    bool EsHumano(int asiento) const { return asiento >= 0 && asiento < humanos; }
    // A seat steered by the game's bot logic: a bot's, or a person's seat handed to the bot for the
    // run (VariablesGlobales::AsientoAlBot). The one place that answers it for a game: every
    // controller asks here when it hands a seat to its bot code.
    bool EsBot(int asiento) const;
};

// Single: one human (player 0) and reglas.botsSingle bots at nivelSingle. Device and Wifi: numeroJugadores
// humans brought into the catalogue's player range and the bots of `reglas` at nivelDevice; at level 1
// the humans are marked active in the level chain (jugadoresDeviceActivos). The level is brought into
// 1 .. the catalogue's level count of the mode (the global state keeps its own number).
Plazas ResolverPlazas(VariablesGlobales& globales, int juegoID, const ReglasPlazas& reglas = {});

}  // namespace Comun
