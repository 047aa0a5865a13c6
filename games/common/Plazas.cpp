/*
 * Turns the global state's raw choices into seat counts and a level that fit the game's catalogue
 * row, then answers which seats are steered by bot code. ResolverPlazas returns a snapshot, while
 * EsBot also consults the live global state, so its answer for a human seat can change after the
 * seats are resolved. Without a catalogue row the game still gets a result, with one level and at
 * most six humans.
 */
#include "games/common/Plazas.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace Comun {

bool Plazas::EsBot(int asiento) const {
    if (asiento >= humanos && asiento < Total()) return true;
    // A person's seat handed to the bot (a scripted run's {"bot": N}).
    const VariablesGlobales* globales = VariablesGlobales::instance.Get();
    return EsHumano(asiento) && globales && globales->AsientoAlBot(asiento);
}

Plazas ResolverPlazas(VariablesGlobales& globales, int juegoID, const ReglasPlazas& reglas) {
    const Juego* juego = globales.juegos ? globales.juegos->Buscar(juegoID) : nullptr;
    if (!juego) engine::Log::Warning("game " + std::to_string(juegoID) + " is not in the catalogue");
    Plazas plazas;
    plazas.single = globales.tipoJugar == TipoJugar::single;
    if (plazas.single) {
        plazas.humanos = 1;
        const int niveles = juego && juego->nivelesSingle > 0 ? juego->nivelesSingle : 1;
        plazas.nivel = std::clamp(globales.nivelSingle, 1, niveles);
        const int bots = reglas.botsSinglePorNivel ? reglas.botsSinglePorNivel(plazas.nivel) : reglas.botsSingle;
        plazas.bots = std::max(bots, 0);
        return plazas;
    }
    const int minimo = juego ? std::max(juego->minJugadores, 1) : 1;
    const int maximo = std::min(juego ? std::max(juego->maxJugadores, minimo) : 6, VariablesGlobales::kMaxJugadores);
    plazas.humanos = std::clamp(globales.numeroJugadores, minimo, maximo);
    // With 6 places, 4 humans and 5 bots asked for, 2 places are free, so 2 bots play.
    const int libres = std::max(reglas.plazasDevice - plazas.humanos, 0);
    plazas.bots = reglas.rellenarConBots ? libres : std::clamp(globales.numeroBots, 0, libres);
    const int niveles = juego && juego->nivelesDevice > 0 ? juego->nivelesDevice : 1;
    plazas.nivel = std::clamp(globales.nivelDevice, 1, niveles);
    if (plazas.nivel == 1)
        for (int k = 0; k < plazas.humanos; ++k) globales.jugadoresDeviceActivos[size_t(k)] = true;
    return plazas;
}

}  // namespace Comun
