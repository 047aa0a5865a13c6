/*
 * Runs the in-game menu: the pause, the end of a game in each mode, the ways out, the rewarded
 * continue and the shared screenshot. An end entry freezes game time, fills the texts and tables,
 * hides what must wait and sets deadlines, which Update turns into visible buttons while the menu
 * is open. Level progress lives in the global state and is moved on when the end menu opens, so
 * most buttons merely load a scene. The two reward methods are the other way back into play. Each
 * end entry closes with one optional report line for runs without a player.
 */
#include "shell/menus/MenuJuegos.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "framework/catalog/MenuFinJuego.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "shell/ads/MiVantoAds.h"
#include "shell/menus/FilasPosiciones.h"
#include "shell/screens/JuegoAlAzar.h"
#include "shell/share/ScreenshotShare.h"
#include "shell/ui/FormatoNumero.h"
#include "shell/ui/Widgets.h"

namespace shell {
namespace {
constexpr const char* kEscenaOpciones = "OpcionesJuego";
// Delays in seconds of real time, counted from the moment an end menu opens.
constexpr float kDemoraPaneles = 1.f;
// With a rewarded advert ready the other buttons wait until 4 s while their panel comes at 1 s, so
// the rewarded button stands alone for about 3 s.
constexpr float kDemoraConRewarded = 4.f;
constexpr float kDemoraNavegacion = 2.f;
// Rows of the standings and tournament panels share this much height.
constexpr float kAltoFilas = 620.f;

// The menu's deadlines use real time because it opens with the time scale at 0, where game time
// would not reach them.
float Ahora() { return engine::Time::realtimeSinceStartup(); }
VariablesGlobales* Globales() { return VariablesGlobales::instance.Get(); }

void Mostrar(const engine::Ref<engine::GameObject>& objeto, bool visible) { Widgets::Mostrar(objeto.Get(), visible); }

void Leyenda(const engine::Ref<engine::GameObject>& boton, const std::string& texto) {
    if (engine::GameObject* b = boton.Get())
        if (engine::Text* t = Widgets::Leyenda(*b)) t->text = texto;
}

// The rewarded placement is ready now (false without a complete advert wrapper).
bool RewardedPreparado() {
    MiVantoAds* ads = MiVantoAds::Actual();
    return ads && ads->EstaPreparadoElEmplazamiento(ads->miPlacementRewardedID);
}

void PedirAnuncioTiempo() {
    if (MiVantoAds* ads = MiVantoAds::Actual()) ads->MostrarAnuncioTiempo();
    else engine::Log::Warning("MenuJuegos: no advert wrapper; no interstitial");
}

const char* NombreModo(TipoJugar modo) {
    switch (modo) {
        case TipoJugar::single: return "single";
        case TipoJugar::device: return "device";
        case TipoJugar::wifi: return "wifi";
        case TipoJugar::online: return "online";
    }
    // Reached by a value outside the enumerators, since the switch has no default.
    return "unknown";
}

// The standings of the current game id, or null (logged) when the id has none.
Posiciones* PosicionesActuales() {
    VariablesGlobales* globales = Globales();
    if (!globales) return nullptr;
    const int id = globales->juegoID;
    if (id < 0 || id >= int(globales->posicionesFinales.size())) {
        engine::Log::Warning("MenuJuegos: game id " + std::to_string(id) + " has no standings");
        return nullptr;
    }
    // Points into the global container itself, so callers work on the stored standings and not on
    // a copy.
    return &globales->posicionesFinales[size_t(id)];
}
}  // namespace

// With `print` on, an end entry writes its report and then quits the program, unless `keepRunning`
// is set too.
void MenuJuegos::SetHeadlessReport(bool print, bool keepRunning) {
    imprimirInforme_ = print;
    seguirTrasInforme_ = keepRunning;
}

void MenuJuegos::Awake() {
    if (instance && instance.Get() != this) {
        engine::Log::Warning("MenuJuegos: the scene already has a menu; this copy removes itself");
        engine::Destroy(&gameObject());
        // Leaves before registering, so the first menu stays the one that MenuFinJuego and
        // `instance` refer to.
        return;
    }
    instance = this;
    MenuFinJuego::RegistrarMenuEscena(this);
}

void MenuJuegos::OnDestroy() {
    // A duplicate that removes itself also comes through here, and must not clear the handle of
    // the menu that stays.
    if (instance.Get() == this) instance.Reset();
}

void MenuJuegos::Start() {
    // The id is kept because ClickRandom overwrites the global one while this menu is still up;
    // miJuego goes on finding the game this scene belongs to.
    if (const VariablesGlobales* globales = Globales()) juegoIdMenu_ = globales->juegoID;
    CerrarTodosLosPaneles();
}

// Null without the global state, without a catalogue or when the catalogue lookup finds nothing,
// so callers check before reading level counts.
Juego* MenuJuegos::miJuego() const {
    VariablesGlobales* globales = Globales();
    if (!globales || !globales->juegos) return nullptr;
    return globales->juegos->Buscar(juegoIdMenu_);
}

// Clean slate for the start and for each opening that calls it. It hides the container as well, so
// an opening must show that again afterwards, and it leaves the deadlines alone.
void MenuJuegos::CerrarTodosLosPaneles() {
    Mostrar(panelContenedorGO, false);
    Mostrar(panelMenuNavegacionGO, false);
    Mostrar(panelBotonesSingleGO, false);
    Mostrar(panelNivelesDeviceGO, false);
    Mostrar(panelPosicionesGO, false);
    Mostrar(panelTorneoGO, false);
    Mostrar(botonCerrarGO, false);
    Mostrar(panelSingleGO, false);
}

void MenuJuegos::MostrarPanelSingle() { Mostrar(panelSingleGO, true); }
void MenuJuegos::MostrarPanelMenuNavegacion() { Mostrar(panelMenuNavegacionGO, true); }

void MenuJuegos::Update() {
    // The pause button is there while the game plays, and out of the way of the menu and a screenshot.
    const bool menuVisible = panelContenedorGO && panelContenedorGO->activeSelf();
    const bool compartiendo = panelCompartirGO && panelCompartirGO->activeSelf();
    // The comparison holds just when the button is in the wrong state, shown under a menu or
    // screenshot or hidden during play, so SetActive runs on a change and not every frame.
    if (engine::GameObject* pausa = botonPausaGO.Get(); pausa && pausa->activeSelf() == (menuVisible || compartiendo))
        pausa->SetActive(!(menuVisible || compartiendo));
    // Deadlines wait while the container is hidden, as during a screenshot; one that passed
    // meanwhile fires on the first update after the menu returns.
    if (!menuVisible) return;

    const float ahora = Ahora();
    // Zero means no deadline. A deadline that has passed is set back to zero through the
    // reference, so each fires once.
    auto vencido = [ahora](float& plazo) {
        if (plazo > 0 && ahora >= plazo) {
            plazo = 0;
            return true;
        }
        return false;
    };
    if (vencido(contadorTiempo1)) {
        Mostrar(panelBotonesSingleGO, true);
        MostrarPanelSingle();
    }
    if (vencido(contadorTiempo11)) {
        // After the last level there is nothing to go on to, so the replay button, which then
        // would read as a next level, stays hidden.
        if (!acabeJuego) Mostrar(botonesSingle_ReplayNewLevelGO, true);
        Mostrar(botonesSingle_NewGameGO, true);
        Mostrar(botonesSingle_RandomGO, true);
    }
    if (vencido(contadorTiempo2)) MostrarPanelMenuNavegacion();
    if (vencido(contadorTiempo3)) Mostrar(panelNivelesDeviceGO, true);
    if (vencido(contadorTiempo31)) {
        if (!acabeJuego) Mostrar(botonesDevice_ContinueGO, true);
        Mostrar(botonesDevice_NewGameGO, true);
        Mostrar(botonesDevice_RandomGO, true);
    }
    // Readiness is asked again on each update, so the rewarded button appears when an advert
    // becomes ready late and goes when it no longer is.
    if (panelBotonesSingleGO && panelBotonesSingleGO->activeInHierarchy() && mostrarBotonRewardSingle && !acabeJuego)
        Mostrar(botonesSingle_ContinuarRewardedGO, RewardedPreparado());
    if (panelNivelesDeviceGO && panelNivelesDeviceGO->activeInHierarchy() && mostrarBotonRewardDevice && !acabeJuego)
        Mostrar(botonesDevice_AllPlayersRewardedGO, RewardedPreparado());
}

// Copies the current game's standings into rows in list order. When the global state, the
// standings or the template is missing the rows are left as they are, but the panel is still
// shown.
void MenuJuegos::MostrarPanelPosiciones() {
    VariablesGlobales* globales = Globales();
    Posiciones* posiciones = PosicionesActuales();
    engine::GameObject* filas = posicionesGO.Get();
    if (globales && posiciones && filas && plantillaPosicion) {
        // Rows are rebuilt, not added to, should a scene end twice.
        FilasPosiciones::Vaciar(filas->transform());
        const auto& lista = posiciones->listaPosiciones;
        const float alto = FilasPosiciones::AltoPara(int(lista.size()), kAltoFilas);
        for (size_t i = 0; i < lista.size(); ++i) {
            FilasPosiciones::Fila fila;
            fila.indice = int(i);
            fila.jugador = lista[i].jugador;
            fila.puntos = FormatoNumero::General(lista[i].puntuacion);
            // Hides the score cell and not the row, so rank and player remain readable in games
            // that keep their score hidden.
            fila.mostrarPuntos = !posiciones->puntuacionOculta;
            FilasPosiciones::Agregar(*plantillaPosicion, filas->transform(), fila, alto);
        }
    }
    Mostrar(panelPosicionesGO, true);
}

// Adds this game's standings to the tournament held in the global state, then draws the resulting
// table. Without the global state it returns before showing the panel.
void MenuJuegos::MostrarPanelTorneo() {
    VariablesGlobales* globales = Globales();
    Posiciones* posiciones = PosicionesActuales();
    if (!globales) return;
    Torneo& torneo = globales->TorneoActual();
    // Must come before DevolverPosiciones and CantidadSumada, which supply the totals and the
    // gains drawn below.
    if (posiciones) torneo.SumarPosiciones(*posiciones);
    if (engine::GameObject* filas = posicionesTorneoGO.Get(); filas && plantillaPosicionTorneo) {
        FilasPosiciones::Vaciar(filas->transform());
        const Posiciones tabla = torneo.DevolverPosiciones();
        const auto& lista = tabla.listaPosiciones;
        const float alto = FilasPosiciones::AltoPara(int(lista.size()), kAltoFilas);
        for (size_t i = 0; i < lista.size(); ++i) {
            FilasPosiciones::Fila fila;
            fila.indice = int(i);
            fila.jugador = lista[i].jugador;
            fila.puntos = FormatoNumero::General(lista[i].puntuacion);
            fila.ganancia = std::string("+").append(std::to_string(torneo.CantidadSumada(lista[i].jugador)));
            FilasPosiciones::Agregar(*plantillaPosicionTorneo, filas->transform(), fila, alto);
        }
    }
    Mostrar(panelTorneoGO, true);
}

// The end menu without levels: standings, tournament and, 2 s later, the navigation buttons
// through contadorTiempo2. RESUME is hidden because the game is over.
void MenuJuegos::AbrirMenuJuegoFinJuego() {
    // Counts the entries in progress, so that an entry called from another one does not report. It
    // is lowered again just before Informar.
    ++profundidadEntrada_;
    engine::Time::SetTimeScale(0);
    Mostrar(panelContenedorGO, true);
    Mostrar(panelMenuNavegacionGO, false);
    Mostrar(botonAtrasGO, true);
    Mostrar(botonRandomGO, true);
    Mostrar(botonCerrarGO, false);
    if (textoTitulo) textoTitulo->text = "Results";
    contadorTiempo2 = Ahora() + kDemoraNavegacion;
    MostrarPanelPosiciones();
    MostrarPanelTorneo();
    PedirAnuncioTiempo();
    --profundidadEntrada_;
    Informar("AbrirMenuJuegoFinJuego");
}

// Ends a Single game: a death keeps the level and offers a replay, while a win records the level
// and moves on. Texts and colours are settled first, then the panels are hidden and the deadlines
// set.
void MenuJuegos::AbrirMenuFinJuegoSingle(bool muerto) {
    ++profundidadEntrada_;
    engine::Time::SetTimeScale(0);
    VariablesGlobales* globales = Globales();
    Juego* juego = miJuego();
    const int niveles = juego ? juego->nivelesSingle : 0;
    const int nivel = globales ? globales->nivelSingle : 0;
    std::string titulo;
    engine::Color tinte;
    if (muerto) {
        textoInfo = "Level " + std::to_string(nivel) + " / " + std::to_string(niveles);
        tinte = engine::Color::FromBytes(207, 4, 0, 110);
        Leyenda(botonesSingle_ReplayNewLevelGO, "REPLAY");
        acabeJuego = false;
        titulo = "Try again!";
    } else {
        bool terminado = false;
        // The result tells whether this was the last level; with no catalogue entry the win is
        // treated as an ordinary level.
        if (juego) terminado = juego->SubirNivel(nivel);
        else engine::Log::Warning("MenuJuegos: game id " + std::to_string(juegoIdMenu_) + " is not in the catalogue; progress not saved");
        if (terminado) {
            textoInfo = std::to_string(niveles) + " levels completed. Congratulations";
            tinte = engine::Color::FromBytes(4, 183, 0, 110);
            acabeJuego = true;
            titulo = "All levels done!";
        } else {
            textoInfo = "Level " + std::to_string(nivel) + " / " + std::to_string(niveles) + " completed";
            Leyenda(botonesSingle_ReplayNewLevelGO, "NEW LEVEL");
            tinte = engine::Color::FromBytes(0, 107, 205, 110);
            // The replay button reloads the same scene, so this step is what makes it lead to a
            // new level. After winning level 3 the text still says "Level 3", built before
            // nivelSingle becomes 4.
            if (globales) globales->nivelSingle += 1;
            acabeJuego = false;
            titulo = "Well done!";
        }
    }
    if (textInfo) textInfo->text = textoInfo;
    if (engine::GameObject* franja = panelInfo.Get())
        if (auto* imagen = franja->GetComponent<engine::Image>()) imagen->color = tinte;
    if (textoTitulo) textoTitulo->text = titulo;
    // Written after SubirNivel so that the count is read once the win has been recorded.
    EscribirProgresoSingle();

    CerrarTodosLosPaneles();
    Mostrar(panelContenedorGO, true);
    Mostrar(panelShare, true);
    Mostrar(panelInfo, true);
    // These buttons sit inside the panel that appears at contadorTiempo1. Hidden one by one here,
    // they stay out of sight until their own condition or deadline shows them.
    Mostrar(botonesSingle_ContinuarRewardedGO, false);
    Mostrar(botonesSingle_ReplayNewLevelGO, false);
    Mostrar(botonesSingle_NewGameGO, false);
    Mostrar(botonesSingle_RandomGO, false);

    const float ahora = Ahora();
    contadorTiempo1 = ahora + kDemoraPaneles;
    contadorTiempo11 = ahora + (mostrarBotonRewardSingle && RewardedPreparado() ? kDemoraConRewarded : kDemoraPaneles);
    PedirAnuncioTiempo();
    --profundidadEntrada_;
    Informar(muerto ? "AbrirMenuFinJuegoSingle(true)" : "AbrirMenuFinJuegoSingle(false)");
}

void MenuJuegos::EscribirProgresoSingle() {
    engine::Text* texto = textoProgresoSingle.Get();
    if (!texto) return;
    const Juego* juego = miJuego();
    if (!juego) {
        texto->text.clear();
        return;
    }
    texto->text = "Levels finished: " + std::to_string(juego->nivelesSingleAcabados) + " of " +
                  std::to_string(juego->nivelesSingle);
}

// A death that offers a rewarded continue. The flag is set before the call because the delay of
// the other buttons depends on it. The inner entry brings the depth from 2 back to 1 and stays
// silent, so one report goes out, under this name.
void MenuJuegos::AbrirMenuRewarded() {
    ++profundidadEntrada_;
    mostrarBotonRewardSingle = true;
    AbrirMenuFinJuegoSingle(true);
    --profundidadEntrada_;
    Informar("AbrirMenuRewarded");
}

// Ends a Device level. With winners the run moves to the next level or is completed; with no list
// or an empty one everybody is out and the level stays. Either way the standings and tournament
// are shown, and the buttons follow by deadline.
void MenuJuegos::AbrirMenuJuegoFinJuegoDeviceNiveles(const std::optional<std::vector<int>>& listaGanadores) {
    ++profundidadEntrada_;
    engine::Time::SetTimeScale(0);
    VariablesGlobales* globales = Globales();
    const Juego* juego = miJuego();
    const int nivelesDevice = juego ? juego->nivelesDevice : 0;
    // Reads nivelDevice when called, so after SubirNivel the captions carry the level to be played
    // next. It dereferences the global state, so it is called just in branches that have checked
    // it.
    auto leyendasContinuar = [&] {
        const std::string nivel = std::to_string(globales->nivelDevice) + " / " + std::to_string(nivelesDevice);
        Leyenda(botonesDevice_ContinueGO, "CONTINUE\nLEVEL " + nivel);
        Leyenda(botonesDevice_AllPlayersRewardedGO, "CONTINUE\nALL PLAYERS\nLEVEL " + nivel);
    };
    std::string titulo = "Everybody is out!";
    // An empty list would leave nobody in the next level: it counts as everybody eliminated.
    const bool hayGanadores = listaGanadores && !listaGanadores->empty();
    if (globales && hayGanadores) {
        if (globales->SubirNivel(*listaGanadores)) {
            acabeJuego = true;
            Leyenda(botonesDevice_NewGameGO,
                    "NEW GAME\n" + std::to_string(globales->nivelDevice) + " LEVELS COMPLETED\nCONGRATULATIONS");
            titulo = "All levels done!";
        } else {
            // The rewarded continue brings back eliminated players, so it is offered when somebody
            // is missing: 3 winners of 4 players give true, 4 of 4 give false.
            mostrarBotonRewardDevice = int(listaGanadores->size()) < globales->numeroJugadores;
            leyendasContinuar();
            // SubirNivel has already moved the level on: with nivelDevice now at 4 the buttons say
            // level 4 and the title says "Level 3 cleared!".
            titulo = "Level " + std::to_string(globales->nivelDevice - 1) + " cleared!";
        }
    } else if (globales) {
        // With everybody out, the advert is worth offering if some player was already inactive in
        // this level; if all took part, a plain continue has the same players. The second bound
        // keeps the index within the array of players.
        mostrarBotonRewardDevice = false;
        for (int j = 0; j < globales->numeroJugadores && j < VariablesGlobales::kMaxJugadores; ++j)
            if (!globales->jugadoresDeviceActivos[size_t(j)]) mostrarBotonRewardDevice = true;
        // On level 1 the buttons keep the captions they were built with.
        if (globales->nivelDevice > 1) leyendasContinuar();
    }
    if (textoTitulo) textoTitulo->text = titulo;

    CerrarTodosLosPaneles();
    Mostrar(panelContenedorGO, true);
    Mostrar(botonesDevice_AllPlayersRewardedGO, false);
    Mostrar(botonesDevice_ContinueGO, false);
    Mostrar(botonesDevice_NewGameGO, false);
    Mostrar(botonesDevice_RandomGO, false);
    MostrarPanelPosiciones();
    MostrarPanelTorneo();

    const float ahora = Ahora();
    contadorTiempo3 = ahora + kDemoraPaneles;
    // Needs mostrarBotonRewardDevice as settled above, since that decides between the 4 s and the
    // 1 s delay.
    contadorTiempo31 = ahora + (mostrarBotonRewardDevice && RewardedPreparado() ? kDemoraConRewarded : kDemoraPaneles);
    PedirAnuncioTiempo();
    --profundidadEntrada_;
    Informar("AbrirMenuJuegoFinJuegoDeviceNiveles");
}

// Opens the menu as a pause: no tables and no deadlines, so the buttons are there at once, RESUME
// among them.
void MenuJuegos::ClickAbrirMenuJuego() {
    engine::Time::SetTimeScale(0);
    CerrarTodosLosPaneles();
    if (textoTitulo) textoTitulo->text = "Paused";
    Mostrar(panelContenedorGO, true);
    Mostrar(botonCerrarGO, true);
    Mostrar(panelMenuNavegacionGO, true);
    Mostrar(botonAtrasGO, true);
    Mostrar(botonRandomGO, true);
}

void MenuJuegos::ClickCerrarMenuJuego() {
    engine::Time::SetTimeScale(1);
    Mostrar(panelContenedorGO, false);
    Mostrar(panelMenuNavegacionGO, false);
    Mostrar(panelPosicionesGO, false);
    Mostrar(botonCerrarGO, false);
}

void MenuJuegos::SalirHacia(const std::string& escena) {
    // Checked before time is released, so a refused exit leaves the game frozen under the open
    // menu.
    if (!engine::SceneManager::IsRegistered(escena)) {
        engine::Log::Warning("MenuJuegos: scene '" + escena + "' is not available; the menu stays");
        return;
    }
    // The freeze is undone before the load, or the next scene would begin with time stopped.
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(escena);
}

// Replay, new level and continue all reload this scene. What differs is the level and the active
// players, which the end entry has already put in the global state.
void MenuJuegos::ClickReplay() { SalirHacia(engine::SceneManager::GetActiveSceneName()); }
void MenuJuegos::ClickNewLevel() { SalirHacia(engine::SceneManager::GetActiveSceneName()); }
void MenuJuegos::ClickContinueWinners() { SalirHacia(engine::SceneManager::GetActiveSceneName()); }
void MenuJuegos::ClickBotonOpcionesJuego() { SalirHacia(kEscenaOpciones); }

// Picks a game from the list that fits the mode, and in Device mode the number of players, then
// goes to its options. Online has no list here, so it ends in the warning.
void MenuJuegos::ClickRandom() {
    VariablesGlobales* globales = Globales();
    if (!globales || !globales->juegos) return;
    std::vector<Juego*> lista;
    switch (globales->tipoJugar) {
        case TipoJugar::single: lista = globales->juegos->JuegosSingleActivados(); break;
        case TipoJugar::device: lista = globales->juegos->JuegosActivados(globales->numeroJugadores); break;
        case TipoJugar::wifi: lista = globales->juegos->JuegosWifiActivados(); break;
        case TipoJugar::online: break;
    }
    if (lista.empty()) {
        engine::Log::Warning("MenuJuegos: no game in this mode's list to pick at random");
        return;
    }
    // The id is written before the scene is left. The list was checked first because the chosen
    // game is dereferenced straight away.
    globales->juegoID = JuegoAlAzar::Elegir(lista)->juegoID;
    SalirHacia(kEscenaOpciones);
}

void MenuJuegos::ShowAdRewarded() {
    if (MiVantoAds* ads = MiVantoAds::Actual()) ads->MostrarAnuncioRewarded(*this);
    else engine::Log::Warning("MenuJuegos: no advert wrapper; no rewarded advert");
}

void MenuJuegos::ClickRewarded() { ShowAdRewarded(); }
void MenuJuegos::ClickDeviceRewarded() { ShowAdRewarded(); }

// Resumes the same game after a rewarded advert, without loading a scene. The registered game is
// checked before anything changes, so without one the menu stays open and time stays frozen.
void MenuJuegos::RecompensaSingle() {
    IJuegos* juego = iJuegos.Get();
    if (!juego) {
        engine::Log::Warning("MenuJuegos: no game registered to continue; the reward is dropped");
        return;
    }
    Mostrar(panelContenedorGO, false);
    // Withdraws the offer, so a later death shows the rewarded button again just when the game
    // calls AbrirMenuRewarded.
    mostrarBotonRewardSingle = false;
    engine::Time::SetTimeScale(1);
    if (VariablesGlobales* globales = Globales()) globales->Analytics_Rewarded();
    try {
        // The menu is closed and time is running by now; an exception from the game is logged and
        // does not reach the caller of the reward.
        juego->ContinuarJuego();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MenuJuegos: the game failed to continue: ") + e.what());
    }
}

void MenuJuegos::RecompensaDevice() {
    Mostrar(panelContenedorGO, false);
    engine::Time::SetTimeScale(1);
    VariablesGlobales* globales = Globales();
    // Players are brought back before the reload, so that the scene starts again with all of them
    // in the global state.
    if (globales) globales->ActivarJugadoresDevice();
    engine::SceneManager::ReloadActiveScene();
    if (globales) globales->Analytics_Device_Rewarded();
}

void MenuJuegos::ClickShare() {
    // The share panel is a sibling of the container on the canvas, so hiding the menu leaves it
    // visible. The coroutine puts both back.
    Mostrar(panelContenedorGO, false);
    if (engine::GameObject* panel = panelCompartirGO.Get()) {
        if (engine::Text* texto = Widgets::TextoDeHijo(*panel, 0))
            texto->text = ScreenshotShare::EndMenuPanelText(textoInfo);
        panel->SetActive(true);
    }
    StartCoroutine(TakeSSAndShare());
}

engine::Routine MenuJuegos::TakeSSAndShare() {
    // The frame with the share panel in it (and the menu out of it) is drawn before the capture.
    co_await engine::WaitForEndOfFrame();
    const std::vector<unsigned char> png = ScreenshotShare::Capture();
    Mostrar(panelContenedorGO, true);
    Mostrar(panelCompartirGO, false);
    // A capture or share that fails has been logged; the menu is back either way.
    ScreenshotShare::WriteAndShare(png, ScreenshotShare::EndMenuText());
}

// Writes the finished entry as one line of JSON on standard output, with the keys in the order
// they are added here.
void MenuJuegos::Informar(const std::string& entrada) {
    if (profundidadEntrada_ > 0 || !imprimirInforme_) return;
    const VariablesGlobales* globales = Globales();
    nlohmann::ordered_json linea;
    linea["scene"] = engine::SceneManager::GetActiveSceneName();
    linea["mode"] = globales ? NombreModo(globales->tipoJugar) : "unknown";
    linea["players"] = globales ? globales->numeroJugadores : 0;
    linea["frames"] = engine::Time::frameCount();
    // Rounded to milliseconds: 12.34567 becomes 12.346.
    linea["gameTime"] = std::round(double(engine::Time::time()) * 1000.0) / 1000.0;
    linea["entry"] = entrada;
    nlohmann::ordered_json tabla = nlohmann::ordered_json::array();
    if (const Posiciones* posiciones = PosicionesActuales()) {
        for (const ElementoPosicion& e : posiciones->listaPosiciones) {
            nlohmann::ordered_json fila;
            fila["player"] = e.jugador;
            // Whole scores are written as integers, 12 and not 12.0, while 12.5 stays a fraction.
            // The finite check and the 1e15 limit keep the cast within the range of long long.
            if (std::isfinite(e.puntuacion) && e.puntuacion == std::trunc(e.puntuacion) && std::fabs(e.puntuacion) < 1e15f)
                fila["score"] = (long long)e.puntuacion;
            else
                fila["score"] = double(e.puntuacion);
            tabla.push_back(fila);
        }
    }
    linea["standings"] = tabla;
    std::fputs((linea.dump() + "\n").c_str(), stdout);
    // Flushed before Quit, so the line is out before the program ends.
    std::fflush(stdout);
    if (!seguirTrasInforme_) engine::SceneManager::Quit();
}

}  // namespace shell
