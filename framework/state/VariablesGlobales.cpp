/*
 * Sets up the state that outlives scene changes and applies the rules for changing it. Awake keeps
 * the first object and runs CrearGlobales, which builds the catalogue and records the physics
 * settings that RestaurarAjustesFisica later writes back. AwakeComun, StartComun and SubirNivel
 * work on the game in juegoID, so that id has to be set before they are called.
 * AplicarLineaDeComandos fills the same mode, player and level fields from start-up options.
 */
#include "framework/state/VariablesGlobales.h"

#include <algorithm>
#include <string>

#include "framework/ads/MiVantoAds.h"
#include "framework/state/AjustesFisica2D.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/services/Analytics.h"

namespace {
// Indexed by player number; CrearGlobales also takes the start screen's mode colours from entries
// 1, 4 and 3.
constexpr engine::Color kColores[VariablesGlobales::kNumeroColores] = {
    engine::Color::FromBytes(209, 3, 3),   engine::Color::FromBytes(5, 99, 200),
    engine::Color::FromBytes(9, 171, 12),  engine::Color::FromBytes(255, 183, 0),
    engine::Color::FromBytes(160, 3, 212), engine::Color::FromBytes(2, 197, 212),
};
}  // namespace

void VariablesGlobales::Awake() {
    if (instance && instance.Get() != this) {
        // The global object of the run stays as it is; this copy goes with its object.
        engine::Destroy(&gameObject());
        // Leaving here keeps the copy from registering itself and from building a second
        // catalogue.
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    CrearGlobales();
}

void VariablesGlobales::CrearGlobales() {
    engine::Screen::SetNeverSleep(true);
    juegos = std::make_unique<Juegos>();
    for (int i = 0; i < kNumeroColores; ++i) coloresJugadores[size_t(i)] = kColores[i];
    ActivarJugadoresDevice();
    // One slot per game, with the game id as index, so the catalogue has to exist first.
    // StartComun checks juegoID against this size.
    posicionesFinales.assign(size_t(juegos->NumeroDeJuegosTotales()), Posiciones());

    // RestaurarAjustesFisica treats these values as the original ones, so a change made to the
    // engine before this point would be remembered as original too.
    const AjustesFisica2D fisica = AjustesFisica2D::Actuales();
    umbralVelocidadRebote = fisica.umbralVelocidadRebote;
    gravedad2DOriginal = fisica.gravedad;
    defaultContactOffset_Original = fisica.defaultContactOffset;

    // Filled here rather than at scene start so the start screen finds it whatever runs first.
    diccionarioColores["single"] = kColores[1];
    diccionarioColores["device"] = kColores[4];
    diccionarioColores["wifi"] = kColores[3];
}

void VariablesGlobales::AwakeComun() {
    if (tipoJugar == TipoJugar::single) {
        if (nivelSingle <= 0) {
            nivelSingle = 1;
        } else if (const Juego* juego = juegos->Buscar(juegoID)) {
            // With nivelesSingle at 20, a stored level of 25 becomes 20.
            if (nivelSingle > juego->nivelesSingle) nivelSingle = juego->nivelesSingle;
        } else {
            engine::Log::Warning("AwakeComun: game id " + std::to_string(juegoID) + " is not in the catalogue");
        }
    } else if (nivelDevice <= 0) {
        // Outside single mode just the lower end is corrected here; SubirNivel applies the upper
        // one.
        nivelDevice = 1;
    }
}

void VariablesGlobales::StartComun() {
    if (juegoID < 0 || juegoID >= int(posicionesFinales.size())) {
        engine::Log::Warning("StartComun: game id " + std::to_string(juegoID) + " is not in the catalogue");
        return;
    }
    // Replaced, not cleared in place, so results from an earlier round of the same game do not mix
    // with the new one.
    posicionesFinales[size_t(juegoID)] = Posiciones();

    // Without the wrapper the game goes uncounted, but the start event below is still sent.
    if (MiVantoAds::instance)
        MiVantoAds::instance->AumentarPartidasJugadas(juegoID);
    else
        engine::Log::Warning("StartComun: no advert wrapper to count the game");

    const std::string escena = engine::SceneManager::GetActiveSceneName();
    if (tipoJugar == TipoJugar::single)
        engine::Analytics::CustomEvent(engine::AnalyticsEvent{"Juego-Single", {}}.Add("Juego", escena).Add("Nivel", nivelSingle));
    else
        engine::Analytics::CustomEvent(
            engine::AnalyticsEvent{"Juego-Device", {}}.Add("Juego", escena).Add("NumeroJugadores", numeroJugadores));
}

bool VariablesGlobales::SubirNivel(const std::vector<int>& ganadores) {
    const Juego* juego = juegos->Buscar(juegoID);
    if (!juego) {
        engine::Log::Warning("SubirNivel: game id " + std::to_string(juegoID) + " is not in the catalogue");
        // An unknown game ends the chain, and the active players stay as they were because the
        // flags have not been touched yet.
        return true;
    }
    // Cleared first so that only this level's winners stay in; an empty list leaves nobody active.
    jugadoresDeviceActivos.fill(false);
    for (int jugador : ganadores) {
        if (jugador < 0 || jugador >= kMaxJugadores) {
            engine::Log::Warning("SubirNivel: player " + std::to_string(jugador) + " is outside 0-15");
            continue;
        }
        jugadoresDeviceActivos[size_t(jugador)] = true;
    }
    // Compared before counting, so a level at the end of the int range cannot overflow.
    if (nivelDevice < juego->nivelesDevice) {
        nivelDevice += 1;
        return false;
    }
    // Also pulls a level above the game's range back to its last one.
    nivelDevice = juego->nivelesDevice;
    return true;
}

bool VariablesGlobales::EntregarAsientoAlBot(int asiento) {
    if (asiento < 0 || asiento >= kMaxJugadores) return false;
    asientosAlBot[size_t(asiento)] = true;
    return true;
}

void VariablesGlobales::ActivarJugadoresDevice() { jugadoresDeviceActivos.fill(true); }

void VariablesGlobales::Analytics_Rewarded() {
    engine::Analytics::CustomEvent(engine::AnalyticsEvent{"Rewarded-Single", {}}
                                       .Add("Juego", engine::SceneManager::GetActiveSceneName())
                                       .Add("Nivel", nivelSingle));
}

void VariablesGlobales::Analytics_Device_Rewarded() {
    engine::Analytics::CustomEvent(engine::AnalyticsEvent{"Rewarded-Device", {}}
                                       .Add("Juego", engine::SceneManager::GetActiveSceneName())
                                       .Add("NumeroJugadores", numeroJugadores));
}

void VariablesGlobales::DebugCompletarNivelesSingle() {
    for (Juego* juego : juegos->JuegosSingleActivados()) juego->nivelesSingleAcabados = juego->nivelesSingle;
}

void VariablesGlobales::RestaurarAjustesFisica() const {
    // Aplicar writes all three values, so each one is set here; a field left out would put the
    // struct's default into the engine.
    AjustesFisica2D fisica;
    fisica.gravedad = gravedad2DOriginal;
    fisica.umbralVelocidadRebote = umbralVelocidadRebote;
    fisica.defaultContactOffset = defaultContactOffset_Original;
    AjustesFisica2D::Aplicar(fisica);
}

Torneo& VariablesGlobales::TorneoActual() {
    // A new player count discards the old tournament with its totals. The new one is built in the
    // same storage, so a reference returned earlier must not be used as if it were still the old
    // tournament.
    if (!torneo || torneo->numeroJugadores != numeroJugadores) torneo.emplace(numeroJugadores);
    return *torneo;
}

engine::Color VariablesGlobales::ColorJugador(int jugador) const {
    if (jugador >= 0 && jugador < kNumeroColores) return coloresJugadores[size_t(jugador)];
    return engine::Color::grey();
}

bool VariablesGlobales::AplicarLineaDeComandos(const OpcionesLineaDeComandos& opciones, std::string* motivo) {
    // Choices are written as they are checked and nothing is rolled back, so after a refusal the
    // accepted ones stay in force.
    bool aceptado = true;
    // Records a refusal and lets the checks go on, so one call can report several. With no motivo
    // to fill, the first one is logged as well.
    auto rechazar = [&](const std::string& texto) {
        // The first refusal goes to the caller, who says it; only the others are logged.
        if (aceptado && motivo) *motivo = texto;
        else engine::Log::Warning("Command line: " + texto);
        aceptado = false;
    };

    // The start screen: Single is one player; Device and Wifi keep the count unless one is given.
    if (opciones.modo) {
        // Comes before the other options because the player and level checks below depend on the
        // mode.
        tipoJugar = *opciones.modo;
        if (tipoJugar == TipoJugar::single) numeroJugadores = 1;
    }
    if (opciones.jugadores) {
        const int n = *opciones.jugadores;
        if (n < 1 || n > kMaxJugadores)
            rechazar("--players " + std::to_string(n) + " is outside 1-16");
        else if (tipoJugar == TipoJugar::single && n != 1)
            rechazar("--players " + std::to_string(n) + " does not apply to single mode (one player)");
        else
            numeroJugadores = n;
    }

    // The options screen: a Device visit starts a level chain at level 1 with everyone in.
    if (tipoJugar == TipoJugar::device) {
        // Set before --level is read, so a level given there replaces this 1.
        nivelDevice = 1;
        ActivarJugadoresDevice();
    }
    if (opciones.bots) {
        const int b = *opciones.bots;
        // Compared as a difference: the sum could overflow for a huge count.
        if (b < 0 || b > kMaxJugadores - numeroJugadores)
            rechazar("--bots " + std::to_string(b) + " leaves no room among 16 player numbers");
        else
            numeroBots = b;
    }
    if (opciones.nivel) {
        const int nivel = *opciones.nivel;
        // Only the lower end can be checked here; the upper one needs the catalogue row found
        // further down.
        if (nivel < 1)
            rechazar("--level " + std::to_string(nivel) + " is below 1");
        else if (tipoJugar == TipoJugar::single)
            nivelSingle = nivel;
        else
            nivelDevice = nivel;
    }

    // A game's own scene takes only the player counts of its catalogue row.
    if (aceptado && !opciones.escena.empty()) {
        for (const Juego& juego : juegos->Todos()) {
            if (juego.escenaJuego != opciones.escena) continue;
            // A count nobody gave (the starting six) is fitted to the game; only a given one is refused.
            if (!opciones.jugadores && tipoJugar != TipoJugar::single)
                numeroJugadores = std::clamp(numeroJugadores, juego.minJugadores, juego.maxJugadores);
            // Single mode is not fitted above, so one player in a game whose minJugadores is 2 is
            // refused here even when --players was not given.
            if (numeroJugadores < juego.minJugadores || numeroJugadores > juego.maxJugadores)
                rechazar("--players " + std::to_string(numeroJugadores) + ": " + juego.escenaJuego + " takes " +
                         std::to_string(juego.minJugadores) + " to " + std::to_string(juego.maxJugadores) +
                         " players");
            // A game without levels in the mode plays level 1 only.
            const bool single = tipoJugar == TipoJugar::single;
            // Every mode but single uses nivelesDevice. A value of 0 becomes 1, so --level 1
            // passes and --level 2 is refused.
            const int niveles = std::max(single ? juego.nivelesSingle : juego.nivelesDevice, 1);
            if (opciones.nivel && *opciones.nivel > niveles)
                rechazar("--level " + std::to_string(*opciones.nivel) + ": " + juego.escenaJuego + " has " +
                         (niveles == 1 ? std::string("only level 1") : "levels 1 to " + std::to_string(niveles)) +
                         (single ? " in single mode" : tipoJugar == TipoJugar::wifi ? " in wifi mode" : " in device mode"));
            break;
        }
    }
    return aceptado;
}
