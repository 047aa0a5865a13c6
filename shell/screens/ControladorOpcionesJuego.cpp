/*
 * Prepares one chosen game and launches it. Start copies the game id from VariablesGlobales, then
 * builds level buttons for Single, or option groups and bot counts for Device, and finally applies
 * the not-available look and the external-app button. An option click passes through a small
 * method per group to ClickGrupo, which writes the value to the shared state, and RecargarGrupo
 * repaints the buttons from that state. Level buttons and PLAY both end in CargarEscenaJuego. The
 * lookups by game depend on juegoID, so Start must set it before anything else runs.
 */
#include "shell/screens/ControladorOpcionesJuego.h"

#include <algorithm>
#include <cctype>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/NameParams.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Settings.h"
#include "platform/services/Url.h"
#include "platform/ui/Image.h"
#include "shell/screens/GrupoOpciones.h"
#include "shell/ui/EmblemasJuegos.h"
#include "shell/ui/Widgets.h"

namespace shell {
namespace {
// The game whose external-app button opens the other app's store page.
constexpr int kJuegoConAppExterna = 32;

// Can be null, so callers test it, and a click made without the global state changes no setting.
VariablesGlobales* Globales() { return VariablesGlobales::instance.Get(); }

constexpr const char* kInfoConOpciones = "Pick the bots and options,\nthen press PLAY.";
constexpr const char* kInfoNoDisponible = "This game is not\navailable yet.";
// PLAY of a game that cannot be played yet.
constexpr engine::Color kNoDisponible = engine::Color::FromBytes(90, 96, 110);

// Looks at the object's own active flag and counts null as hidden. Start uses it to find out what
// the earlier steps left on.
bool Visible(const engine::GameObject* objeto) { return objeto && objeto->activeSelf(); }

// Trims blanks at both ends and keeps those inside. Start and ClickTutorial share it so that a
// video field holding only blanks counts as empty in both places.
std::string SinEspacios(const std::string& texto) {
    // The text kept is the half-open range from inicio to fin. For two blanks, "abc" and one
    // blank, inicio stops at 2 and fin at 5, giving substr(2, 3). In a text of blanks alone inicio
    // meets fin and the result is empty.
    size_t inicio = 0, fin = texto.size();
    while (inicio < fin && std::isspace((unsigned char)texto[inicio])) ++inicio;
    while (fin > inicio && std::isspace((unsigned char)texto[fin - 1])) --fin;
    return texto.substr(inicio, fin - inicio);
}

// Colours whichever of Image and Text the object has, so one call serves backgrounds, icons and
// captions. Null is accepted, which lets callers pass the result of a child lookup directly, even
// for a button that lacks that child.
void Pintar(engine::GameObject* objeto, bool elegido, engine::Color noElegido, engine::Color siElegido = engine::Color::white()) {
    if (!objeto) return;
    const engine::Color color = elegido ? siElegido : noElegido;
    if (auto* imagen = objeto->GetComponent<engine::Image>()) imagen->color = color;
    if (auto* texto = objeto->GetComponent<engine::Text>()) texto->color = color;
}

// Ties one option group to the method its buttons call and the method that repaints it. The prefix
// and the mode together form the key.
struct Enlace {
    const char* prefijo;
    // Tells apart groups that share a prefix: "035_B" exists once for Device and once for Single,
    // each in its own panel.
    bool enSingle;
    ControladorOpcionesJuego::Click click;
    // Takes no arguments, so ActivarGrupos can call the repaint of any row without knowing which
    // group it belongs to.
    void (ControladorOpcionesJuego::*recargar)();
};

// The first three characters of a prefix are the game and the letter after the underscore is the
// group. ActivarGrupos walks this table to repaint and ClickDe searches it for listeners, so a
// group with no row here gets neither. The three Single rows at the end repeat Device prefixes and
// differ only in the flag.
const Enlace kEnlaces[] = {
    {"003_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_003, &ControladorOpcionesJuego::RecargarBotones_003},
    {"004_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_004, &ControladorOpcionesJuego::RecargarBotones_004},
    {"005_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_005, &ControladorOpcionesJuego::RecargarBotones_005},
    {"006_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_006, &ControladorOpcionesJuego::RecargarBotones_006},
    {"007_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_007, &ControladorOpcionesJuego::RecargarBotones_007},
    {"008_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_008, &ControladorOpcionesJuego::RecargarBotones_008},
    {"009_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_009, &ControladorOpcionesJuego::RecargarBotones_009},
    {"012_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_012, &ControladorOpcionesJuego::RecargarBotones_012},
    {"012_B", false, &ControladorOpcionesJuego::ClickBotonIdioma_012, &ControladorOpcionesJuego::RecargarIdiomas_012},
    {"012_C", false, &ControladorOpcionesJuego::ClickBotonNivel_012, &ControladorOpcionesJuego::RecargarNiveles_012},
    {"013_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_013, &ControladorOpcionesJuego::RecargarBotones_013},
    {"014_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_014, &ControladorOpcionesJuego::RecargarBotones_014},
    {"015_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_015, &ControladorOpcionesJuego::RecargarBotones_015},
    {"015_B", false, &ControladorOpcionesJuego::ClickBotonNivel_015, &ControladorOpcionesJuego::RecargarNiveles_015},
    {"017_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_017, &ControladorOpcionesJuego::RecargarBotones_017},
    {"017_B", false, &ControladorOpcionesJuego::ClickBotonDiaNoche_017, &ControladorOpcionesJuego::RecargarDiaNoche_017},
    {"019_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_019, &ControladorOpcionesJuego::RecargarBotones_019},
    {"021_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_021, &ControladorOpcionesJuego::RecargarBotones_021},
    {"023_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_023, &ControladorOpcionesJuego::RecargarBotones_023},
    {"024_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_024, &ControladorOpcionesJuego::RecargarBotones_024},
    {"025_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_025, &ControladorOpcionesJuego::RecargarBotones_025},
    {"026_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_026, &ControladorOpcionesJuego::RecargarBotones_026},
    {"028_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_028, &ControladorOpcionesJuego::RecargarBotones_028},
    {"029_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_029, &ControladorOpcionesJuego::RecargarBotones_029},
    {"034_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_034, &ControladorOpcionesJuego::RecargarBotones_034},
    {"035_A", false, &ControladorOpcionesJuego::ClickBotonOpcion_035, &ControladorOpcionesJuego::RecargarBotones_035},
    {"035_B", false, &ControladorOpcionesJuego::ClickBotonEquipacionLocal_035, &ControladorOpcionesJuego::RecargarEquipacionLocal_035},
    {"035_C", false, &ControladorOpcionesJuego::ClickBotonEquipacionVisitante_035, &ControladorOpcionesJuego::RecargarEquipacionVisitante_035},
    {"035_D", false, &ControladorOpcionesJuego::ClickBotonTacticaLocal_035, &ControladorOpcionesJuego::RecargarTacticaLocal_035},
    {"035_E", false, &ControladorOpcionesJuego::ClickBotonTacticaVisintante_035, &ControladorOpcionesJuego::RecargarTacticaVisitante_035},
    {"036_A", false, &ControladorOpcionesJuego::ClickBotonOpcionRondas_036, &ControladorOpcionesJuego::RecargarBotonesRondas_036},
    {"036_B", false, &ControladorOpcionesJuego::ClickBotonOpcionDestapadas_036, &ControladorOpcionesJuego::RecargarBotonesDestapadas_036},
    {"012_B", true, &ControladorOpcionesJuego::Single_ClickBotonIdioma_012, &ControladorOpcionesJuego::Single_RecargarIdiomas_012},
    {"035_B", true, &ControladorOpcionesJuego::Single_ClickBotonEquipacionLocal_035, &ControladorOpcionesJuego::Single_RecargarEquipacionLocal_035},
    {"035_D", true, &ControladorOpcionesJuego::Single_ClickBotonTacticaLocal_035, &ControladorOpcionesJuego::Single_RecargarTacticaLocal_035},
};
}  // namespace

// From here on, each pair of methods only fixes the prefix and the mode for ClickGrupo and
// RecargarGrupo. They exist one per group because a button listener receives just the Button,
// which does not say which group it is in. The prefix here must equal the one in the group's
// kEnlaces row, or a click would write one setting while the table repaints another.
void ControladorOpcionesJuego::ClickBotonOpcion_003(engine::Button& boton) { ClickGrupo("003_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_003() { RecargarGrupo("003_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_004(engine::Button& boton) { ClickGrupo("004_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_004() { RecargarGrupo("004_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_005(engine::Button& boton) { ClickGrupo("005_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_005() { RecargarGrupo("005_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_006(engine::Button& boton) { ClickGrupo("006_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_006() { RecargarGrupo("006_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_007(engine::Button& boton) { ClickGrupo("007_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_007() { RecargarGrupo("007_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_008(engine::Button& boton) { ClickGrupo("008_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_008() { RecargarGrupo("008_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_009(engine::Button& boton) { ClickGrupo("009_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_009() { RecargarGrupo("009_A", false); }
// Game 012 has three independent groups in Device, A, B and C, and a click in one repaints that
// one alone.
void ControladorOpcionesJuego::ClickBotonOpcion_012(engine::Button& boton) { ClickGrupo("012_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_012() { RecargarGrupo("012_A", false); }
void ControladorOpcionesJuego::ClickBotonIdioma_012(engine::Button& boton) { ClickGrupo("012_B", false, boton); }
void ControladorOpcionesJuego::RecargarIdiomas_012() { RecargarGrupo("012_B", false); }
void ControladorOpcionesJuego::ClickBotonNivel_012(engine::Button& boton) { ClickGrupo("012_C", false, boton); }
void ControladorOpcionesJuego::RecargarNiveles_012() { RecargarGrupo("012_C", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_013(engine::Button& boton) { ClickGrupo("013_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_013() { RecargarGrupo("013_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_014(engine::Button& boton) { ClickGrupo("014_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_014() { RecargarGrupo("014_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_015(engine::Button& boton) { ClickGrupo("015_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_015() { RecargarGrupo("015_A", false); }
void ControladorOpcionesJuego::ClickBotonNivel_015(engine::Button& boton) { ClickGrupo("015_B", false, boton); }
void ControladorOpcionesJuego::RecargarNiveles_015() { RecargarGrupo("015_B", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_017(engine::Button& boton) { ClickGrupo("017_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_017() { RecargarGrupo("017_A", false); }
void ControladorOpcionesJuego::ClickBotonDiaNoche_017(engine::Button& boton) { ClickGrupo("017_B", false, boton); }
void ControladorOpcionesJuego::RecargarDiaNoche_017() { RecargarGrupo("017_B", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_019(engine::Button& boton) { ClickGrupo("019_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_019() { RecargarGrupo("019_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_021(engine::Button& boton) { ClickGrupo("021_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_021() { RecargarGrupo("021_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_023(engine::Button& boton) { ClickGrupo("023_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_023() { RecargarGrupo("023_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_024(engine::Button& boton) { ClickGrupo("024_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_024() { RecargarGrupo("024_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_025(engine::Button& boton) { ClickGrupo("025_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_025() { RecargarGrupo("025_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_026(engine::Button& boton) { ClickGrupo("026_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_026() { RecargarGrupo("026_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_028(engine::Button& boton) { ClickGrupo("028_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_028() { RecargarGrupo("028_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_029(engine::Button& boton) { ClickGrupo("029_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_029() { RecargarGrupo("029_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_034(engine::Button& boton) { ClickGrupo("034_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_034() { RecargarGrupo("034_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcion_035(engine::Button& boton) { ClickGrupo("035_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotones_035() { RecargarGrupo("035_A", false); }
// Game 035 has five groups in Device, A to E; only B and D have Single versions.
void ControladorOpcionesJuego::ClickBotonEquipacionLocal_035(engine::Button& boton) { ClickGrupo("035_B", false, boton); }
void ControladorOpcionesJuego::RecargarEquipacionLocal_035() { RecargarGrupo("035_B", false); }
void ControladorOpcionesJuego::ClickBotonEquipacionVisitante_035(engine::Button& boton) { ClickGrupo("035_C", false, boton); }
void ControladorOpcionesJuego::RecargarEquipacionVisitante_035() { RecargarGrupo("035_C", false); }
void ControladorOpcionesJuego::ClickBotonTacticaLocal_035(engine::Button& boton) { ClickGrupo("035_D", false, boton); }
void ControladorOpcionesJuego::RecargarTacticaLocal_035() { RecargarGrupo("035_D", false); }
void ControladorOpcionesJuego::ClickBotonTacticaVisintante_035(engine::Button& boton) { ClickGrupo("035_E", false, boton); }
void ControladorOpcionesJuego::RecargarTacticaVisitante_035() { RecargarGrupo("035_E", false); }
void ControladorOpcionesJuego::ClickBotonOpcionRondas_036(engine::Button& boton) { ClickGrupo("036_A", false, boton); }
void ControladorOpcionesJuego::RecargarBotonesRondas_036() { RecargarGrupo("036_A", false); }
void ControladorOpcionesJuego::ClickBotonOpcionDestapadas_036(engine::Button& boton) { ClickGrupo("036_B", false, boton); }
void ControladorOpcionesJuego::RecargarBotonesDestapadas_036() { RecargarGrupo("036_B", false); }
// The Single methods pass true, which selects the Single definition and the Single panel for a
// prefix that Device also uses.
void ControladorOpcionesJuego::Single_ClickBotonIdioma_012(engine::Button& boton) { ClickGrupo("012_B", true, boton); }
void ControladorOpcionesJuego::Single_RecargarIdiomas_012() { RecargarGrupo("012_B", true); }
void ControladorOpcionesJuego::Single_ClickBotonEquipacionLocal_035(engine::Button& boton) { ClickGrupo("035_B", true, boton); }
void ControladorOpcionesJuego::Single_RecargarEquipacionLocal_035() { RecargarGrupo("035_B", true); }
void ControladorOpcionesJuego::Single_ClickBotonTacticaLocal_035(engine::Button& boton) { ClickGrupo("035_D", true, boton); }
void ControladorOpcionesJuego::Single_RecargarTacticaLocal_035() { RecargarGrupo("035_D", true); }

// Finds the click method for a group by its whole prefix and its mode, so "012" alone matches
// nothing.
ControladorOpcionesJuego::Click ControladorOpcionesJuego::ClickDe(const std::string& prefijo, bool enSingle) {
    for (const Enlace& e : kEnlaces)
        if (prefijo == e.prefijo && enSingle == e.enSingle) return e.click;
    // An unknown pair gives null, which the caller must test before adding it as a listener.
    return nullptr;
}

void ControladorOpcionesJuego::Awake() {
    // Sets where "back" leads from this screen, replacing the value that the game list stored for
    // itself.
    if (VariablesGlobales* globales = Globales()) globales->escenaAtras = "Juegos";
}

// Looks the game up again at each call instead of keeping a pointer. Null means the global state
// is missing or the id is not in the catalogue, and callers handle both cases alike.
Juego* ControladorOpcionesJuego::miJuego() const {
    VariablesGlobales* globales = Globales();
    if (!globales || !globales->juegos) return nullptr;
    return globales->juegos->Buscar(juegoID);
}

void ControladorOpcionesJuego::Start() {
    VariablesGlobales* globales = Globales();
    if (!globales || !globales->juegos) {
        engine::Log::Warning("ControladorOpcionesJuego: the global state is missing");
        return;
    }
    // Copied first, because miJuego and the option prefix are both worked out from this member.
    juegoID = globales->juegoID;
    ResetearVariablesComunes();
    if (txtNumJugadores) txtNumJugadores->text = std::to_string(globales->numeroJugadores);
    if (txtPalabraJugadores) txtPalabraJugadores->text = globales->numeroJugadores == 1 ? "player" : "players";
    Juego* juego = miJuego();
    // An unknown id does not stop the screen: the title becomes "?", no level buttons are made,
    // and CargarEscenaJuego later refuses to load.
    if (!juego) engine::Log::Warning("ControladorOpcionesJuego: game id " + std::to_string(juegoID) + " is not in the catalogue");
    if (txtNombreJuego) txtNombreJuego->text = juego ? EmblemasJuegos::Titulo(juego->nombreJuego) : "?";

    if (engine::GameObject* imagen = imagenJuego.Get()) {
        if (engine::Text* id = Widgets::TextoDeHijo(*imagen, 0)) id->text = std::to_string(juegoID);
        if (auto* dibujo = imagen->GetComponent<engine::Image>()) EmblemasJuegos::Pintar(*dibujo, juegoID, 200);
        // The id is written into the picture's first child and that child is then hidden, so
        // players do not see the number.
        Widgets::Mostrar(Widgets::Hijo(*imagen, 0), false);
    }

    switch (globales->tipoJugar) {
        case TipoJugar::single:
            // The buttons have to exist before MostrarNoDisponible runs at the end of Start, since
            // that disables the ones it finds in the container.
            CrearBotonesNiveles();
            Widgets::Mostrar(panelesSingle.Get(), true);
            Widgets::Mostrar(panelesDevice.Get(), false);
            Widgets::Mostrar(botonPlay.Get(), false);
            Widgets::Mostrar(panelInfoDeviceGO.Get(), false);
            Widgets::Mostrar(panelInfoSingleGO.Get(), true);
            ActivarOpcionesSingle();
            // The button appears only if a video id remains after trimming, the same test that
            // ClickTutorial makes before opening it.
            Widgets::Mostrar(botonTutorial.Get(), juego && !SinEspacios(juego->tutorialSingle).empty());
            break;
        case TipoJugar::device:
            // Device has no level buttons, so the level is fixed here before PLAY can be pressed.
            globales->nivelDevice = 1;
            globales->ActivarJugadoresDevice();
            // Has to come before the hayOpciones test below, because it is what switches the
            // options panel on.
            ActivarOpciones();
            Widgets::Mostrar(panelesDevice.Get(), true);
            Widgets::Mostrar(panelesSingle.Get(), false);
            Widgets::Mostrar(botonPlay.Get(), true);
            Widgets::Mostrar(panelInfoDeviceGO.Get(), true);
            Widgets::Mostrar(panelInfoSingleGO.Get(), false);
            ActivarOpcionesSingle();
            Widgets::Mostrar(botonTutorial.Get(), juego && !SinEspacios(juego->tutorialDevice).empty());
            // Bots fill places left free by people, so a game that allows none, or one already
            // full, hides the panel.
            if (juego && juego->maxBotsDevice > 0 && globales->numeroJugadores < juego->maxJugadores) {
                Widgets::Mostrar(panelBots.Get(), true);
                if (engine::GameObject* contenedor = contenedorBots.Get(); contenedor && plantillaBot) {
                    // One button for each count from none to all the free places: a game for 4
                    // with 2 people gets 0, 1 and 2.
                    for (int b = 0; b <= juego->maxJugadores - globales->numeroJugadores; ++b) {
                        engine::GameObject* boton = engine::Instantiate(*plantillaBot, &contenedor->transform());
                        // ClickBots reads the count back from this name, so it must stay a plain
                        // number.
                        boton->name = std::to_string(b);
                        if (engine::Text* texto = Widgets::TextoDeHijo(*boton, 0)) texto->text = std::to_string(b);
                        if (auto* control = boton->GetComponent<engine::Button>())
                            control->onClick.AddListener(this, &ControladorOpcionesJuego::ClickBots);
                        boton->SetActive(true);
                    }
                }
                // Reset before RecargarBots paints, so the button for 0 starts highlighted
                // whatever count was used before.
                globales->numeroBots = 0;
                RecargarBots();
            } else {
                Widgets::Mostrar(panelBots.Get(), false);
            }
            if (txtNumJugadores) txtNumJugadores->text = std::to_string(globales->numeroJugadores);
            {
                // Nothing to pick: say so rather than leave an empty panel. The caption asks for bots, so
                // it shows only where the game's row gives bots to pick.
                const bool hayBots = Visible(panelBots.Get());
                // ActivarGrupos turns this panel on when it finds a group for the game but does
                // not turn it off, so the test relies on the panel starting hidden.
                const bool hayOpciones = hayBots || Visible(panelesOpcionesGO.Get());
                Widgets::Mostrar(txtSinOpcionesGO.Get(), !hayOpciones);
                // Replaces the state set a few lines above: a game with options but no bots ends
                // without this caption.
                Widgets::Mostrar(panelInfoDeviceGO.Get(), hayBots);
                if (engine::GameObject* info = panelInfoDeviceGO.Get())
                    if (auto* texto = info->GetComponent<engine::Text>()) texto->text = kInfoConOpciones;
            }
            break;
        case TipoJugar::wifi:
            // The tutorial videos are for Single and Device only.
            Widgets::Mostrar(botonTutorial.Get(), false);
            break;
        case TipoJugar::online: break;
    }
    // Runs after the switch because it overrides what the switch set up: the caption text, the
    // caption's visibility and the buttons that can be pressed.
    if (juego && !engine::SceneManager::IsRegistered(juego->escenaJuego)) MostrarNoDisponible();
    IniciarBotonJuegoExterno();
}

// Gives the screen its not-available look for a game whose scene is not registered. It changes
// only what is shown and what can be pressed; CargarEscenaJuego makes its own check before
// loading.
void ControladorOpcionesJuego::MostrarNoDisponible() {
    if (engine::GameObject* play = botonPlay.Get()) {
        // The button stays visible but takes no press, and the colours below make that plain.
        if (auto* boton = play->GetComponent<engine::Button>()) boton->interactable = false;
        if (auto* imagen = play->GetComponent<engine::Image>()) imagen->color = kNoDisponible;
        if (engine::Text* leyenda = Widgets::Leyenda(*play)) leyenda->color = engine::Color::grey();
        if (engine::GameObject* icono = Widgets::Hijo(*play, 0))
            if (auto* dibujo = icono->GetComponent<engine::Image>()) dibujo->color.a = 0.35f;
    }
    // Covers the Single level buttons, including finished ones that would otherwise be open to
    // replay. In Device CrearBotonesNiveles has not run.
    if (engine::GameObject* niveles = contenedorNivelesGO.Get())
        for (engine::Transform* hijo : niveles->transform().children())
            if (auto* boton = hijo->gameObject().GetComponent<engine::Button>()) boton->interactable = false;
    // Both captions get the text, since which of them is visible depends on the mode.
    for (engine::GameObject* info : {panelInfoDeviceGO.Get(), panelInfoSingleGO.Get()})
        if (info)
            if (auto* texto = info->GetComponent<engine::Text>()) texto->text = kInfoNoDisponible;
    // Said in Device too, where the caption is otherwise shown only for picking bots.
    const VariablesGlobales* globales = Globales();
    if (globales && globales->tipoJugar == TipoJugar::device) Widgets::Mostrar(panelInfoDeviceGO.Get(), true);
}

// Puts the shared physics settings back on each entry to this screen, before a game scene can be
// loaded from it.
void ControladorOpcionesJuego::ResetearVariablesComunes() {
    if (const VariablesGlobales* globales = Globales()) globales->RestaurarAjustesFisica();
}

// Adds one button per Single level, numbered from 1. A game with no levels gets none, and a
// missing game, container or template leaves the container as it was.
void ControladorOpcionesJuego::CrearBotonesNiveles() {
    const Juego* juego = miJuego();
    engine::GameObject* contenedor = contenedorNivelesGO.Get();
    if (!juego || !contenedor || !plantillaNivel) return;
    for (int n = 1; n <= juego->nivelesSingle; ++n) {
        engine::GameObject* boton = engine::Instantiate(*plantillaNivel, &contenedor->transform());
        boton->SetActive(true);
        // ClicBotonNivel turns this name back into the level number.
        boton->name = std::to_string(n);
        engine::Text* texto = Widgets::TextoDeHijo(*boton, 0);
        if (texto) texto->text = std::to_string(n);
        auto* imagen = boton->GetComponent<engine::Image>();
        auto* control = boton->GetComponent<engine::Button>();
        // Added to locked levels too; what keeps those closed is interactable being set to false
        // below.
        if (control) control->onClick.AddListener(this, &ControladorOpcionesJuego::ClicBotonNivel);
        // Finished levels green, the next one to play gold, the rest locked.
        if (n > juego->nivelesSingleAcabados + 1) {
            // With 3 of 10 levels finished, levels 5 to 10 come here, because each is greater than
            // 3 + 1.
            if (texto) texto->color = kNivelCerrado;
            if (control) control->interactable = false;
            if (imagen) imagen->color = engine::Color::FromBytes(120, 124, 140);
        } else if (imagen) {
            // In the same example levels 1 to 3 are green and 4 is gold. Once all 10 are finished
            // no button is gold, since an eleventh is never made.
            imagen->color = n <= juego->nivelesSingleAcabados ? engine::Color::FromBytes(40, 150, 70) : engine::Color::FromBytes(230, 150, 20);
        }
    }
}

// The single way from this screen into a game, used by PLAY and by the level buttons. Either check
// that fails leaves the player here with a warning in the log.
void ControladorOpcionesJuego::CargarEscenaJuego() {
    const Juego* juego = miJuego();
    if (!juego) {
        engine::Log::Warning("ControladorOpcionesJuego: game id " + std::to_string(juegoID) + " is not in the catalogue; nothing to play");
        return;
    }
    // Tested here as well as in Start, so the load does not depend on the buttons having been
    // disabled.
    if (!engine::SceneManager::IsRegistered(juego->escenaJuego)) {
        engine::Log::Warning("ControladorOpcionesJuego: the scene '" + juego->escenaJuego + "' of " + juego->nombreJuego +
                             " is not available");
        return;
    }
    engine::SceneManager::LoadScene(juego->escenaJuego);
}

void ControladorOpcionesJuego::ClicBotonNivel(engine::Button& boton) {
    int nivel = 0;
    // A name that is not a number leaves both the stored level and the scene as they were.
    if (!engine::NameParams::TryParseInt(boton.gameObject().name, nivel)) {
        engine::Log::Warning("ControladorOpcionesJuego: level button '" + boton.gameObject().name + "' is not a number; ignored");
        return;
    }
    // Stored before the load, so the level is already in the shared state when the game's scene
    // starts.
    if (VariablesGlobales* globales = Globales()) globales->nivelSingle = nivel;
    CargarEscenaJuego();
}

// Needs no level of its own: PLAY is shown in Device, where Start has already set nivelDevice.
void ControladorOpcionesJuego::ClickPlay() { CargarEscenaJuego(); }

void ControladorOpcionesJuego::ActivarOpciones() { ActivarGrupos(panelesOpcionesGO.Get(), false); }
void ControladorOpcionesJuego::ActivarOpcionesSingle() { ActivarGrupos(panelesOpcionesSingleGO.Get(), true); }

// Shows the panel's groups that belong to this game and hides the others, then paints the shown
// ones from the current settings. The match is on the first three characters of each child's name,
// so "012_A" and "012_B" both belong to prefix "012".
void ControladorOpcionesJuego::ActivarGrupos(engine::GameObject* panel, bool enSingle) {
    if (!panel) return;
    const std::string prefijo = GrupoOpciones::PrefijoDe(juegoID);
    for (engine::Transform* hijo : panel->transform().children()) {
        engine::GameObject& grupo = hijo->gameObject();
        if (grupo.name.substr(0, 3) != prefijo) {
            // Groups of other games are hidden one by one because they all sit in the same panel.
            grupo.SetActive(false);
            continue;
        }
        grupo.SetActive(true);
        // Only a match switches the panel on, so a game without options does not open an empty
        // one.
        panel->SetActive(true);
        // Repaints every group of the game for each matching child, so three groups mean three
        // passes. Painting only sets colours from the stored values, so the repeats change
        // nothing.
        for (const Enlace& e : kEnlaces)
            if (e.enSingle == enSingle && std::string(e.prefijo).substr(0, 3) == prefijo) (this->*e.recargar)();
    }
}

// Repaints one group so that the stored value is the highlighted button. It finds the group's
// object by name, finds the row of buttons according to the group's form, reads the setting as
// text and compares it with each button. Nothing is painted if the definition, panel, global state
// or group is missing.
void ControladorOpcionesJuego::RecargarGrupo(const std::string& prefijo, bool enSingle) {
    const GrupoOpciones* definicion = GrupoOpciones::Buscar(prefijo, enSingle);
    // The same prefix can exist in both panels, so the mode decides which one is searched.
    engine::GameObject* panel = (enSingle ? panelesOpcionesSingleGO : panelesOpcionesGO).Get();
    const VariablesGlobales* globales = Globales();
    if (!definicion || !panel || !globales) return;
    engine::GameObject* grupo = nullptr;
    for (engine::Transform* hijo : panel->transform().children())
        if (hijo->gameObject().name.substr(0, 5) == prefijo.substr(0, 5)) {
            // The first child whose first five characters match wins. Five cover the game and the
            // group letter, such as "035_B", and anything after them in the name is ignored.
            grupo = &hijo->gameObject();
            break;
        }
    if (!grupo) return;
    // In the other forms the buttons are direct children of the group.
    engine::GameObject* filaBotones = grupo;
    if (definicion->forma == FormaGrupo::F3) {
        // In form F3 the buttons sit three levels further down, each step going through child 0.
        // The loop stops as soon as a step has no child, and the group is then left unpainted.
        for (int nivel = 0; nivel < 3 && filaBotones; ++nivel) filaBotones = Widgets::Hijo(*filaBotones, 0);
        if (!filaBotones) return;
    }
    // Taken as text because button names hold the values. The comparison is exact, so a stored "3"
    // would not light a button named "03".
    const std::string valor = definicion->leer(*globales);
    const auto& botones = filaBotones->transform().children();
    for (size_t i = 0; i < botones.size(); ++i) {
        engine::GameObject& boton = botones[i]->gameObject();
        switch (definicion->forma) {
            case FormaGrupo::F1: {
                const bool elegido = boton.name == valor;
                // The chosen colour depends on the button's position i, so reordering the children
                // also moves the colours.
                Pintar(&boton, elegido, kFondoNoElegido, definicion->ColorBoton(i));
                // F1 buttons have two children to tint, while F2 below has one.
                Pintar(Widgets::Hijo(boton, 0), elegido, kNoElegido);
                Pintar(Widgets::Hijo(boton, 1), elegido, kNoElegido);
                break;
            }
            case FormaGrupo::F2: {
                const bool elegido = boton.name == valor;
                Pintar(&boton, elegido, kFondoNoElegido, definicion->ColorBoton(i));
                Pintar(Widgets::Hijo(boton, 0), elegido, kNoElegido);
                break;
            }
            // Only the button's first child is tinted here, white when chosen and black when not;
            // the background keeps its colour.
            case FormaGrupo::F3: Pintar(Widgets::Hijo(boton, 0), boton.name == valor, engine::Color::black()); break;
            case FormaGrupo::F4: {
                // Child 0 is the day button; every other one is night.
                const bool elegido = valor == "dia" ? i == 0 : i != 0;
                Pintar(&boton, elegido, kFondoNoElegido, definicion->ColorBoton(i));
                Pintar(Widgets::Hijo(boton, 0), elegido, kNoElegido);
                Pintar(Widgets::Hijo(boton, 1), elegido, kNoElegido);
                break;
            }
        }
    }
}

// Stores the value of the pressed button and then repaints its group. The button's object name is
// the value, and the group's definition knows how to write it into the shared state.
void ControladorOpcionesJuego::ClickGrupo(const std::string& prefijo, bool enSingle, engine::Button& boton) {
    const GrupoOpciones* definicion = GrupoOpciones::Buscar(prefijo, enSingle);
    VariablesGlobales* globales = Globales();
    if (!definicion || !globales) return;
    // The definition reports false for a name it cannot use; the click is then logged and the
    // group keeps its current highlight.
    if (!definicion->escribir(*globales, boton.gameObject().name)) {
        engine::Log::Warning("ControladorOpcionesJuego: option button '" + boton.gameObject().name + "' of " + prefijo +
                             " is not a value; ignored");
        return;
    }
    // Paints from the stored state instead of from the pressed button, so the highlight shows what
    // was really saved.
    RecargarGrupo(prefijo, enSingle);
}

// Highlights the button whose position equals the chosen number of bots. Position and name agree
// because Start creates the buttons in order from 0, so with 2 bots the third button is lit.
void ControladorOpcionesJuego::RecargarBots() {
    engine::GameObject* contenedor = contenedorBots.Get();
    const VariablesGlobales* globales = Globales();
    if (!contenedor || !globales) return;
    int i = 0;
    for (engine::Transform* hijo : contenedor->transform().children()) {
        // Objects waiting to be destroyed can still be listed as children; counting them would
        // push i out of step with the live buttons.
        if (hijo->gameObject().isPendingDestroy()) continue;
        if (auto* imagen = hijo->gameObject().GetComponent<engine::Image>())
            imagen->color = i == globales->numeroBots ? kBotElegido : kBotNoElegido;
        // Counts each live child, even one without an Image, so the positions stay aligned with
        // the bot counts.
        ++i;
    }
}

void ControladorOpcionesJuego::ClickBots(engine::Button& boton) {
    int bots = 0;
    // An unreadable name leaves the count and the highlight unchanged.
    if (!engine::NameParams::TryParseInt(boton.gameObject().name, bots)) {
        engine::Log::Warning("ControladorOpcionesJuego: bot button '" + boton.gameObject().name + "' is not a number; ignored");
        return;
    }
    if (VariablesGlobales* globales = Globales()) globales->numeroBots = bots;
    // Repaints all the buttons, which also clears the one chosen before.
    RecargarBots();
}

// Opens the tutorial video of the current mode. Only Single and Device assign one, so in Wifi or
// Online the text stays empty and the method returns.
void ControladorOpcionesJuego::ClickTutorial() {
    const VariablesGlobales* globales = Globales();
    const Juego* juego = miJuego();
    if (!globales || !juego) return;
    std::string video;
    if (globales->tipoJugar == TipoJugar::single) video = juego->tutorialSingle;
    else if (globales->tipoJugar == TipoJugar::device) video = juego->tutorialDevice;
    video = SinEspacios(video);
    if (video.empty()) return;
    // The game holds just the last part of the address, which is joined directly to the watch page
    // from the settings; a blank left in it would end up in the link.
    engine::Url::Open(engine::Settings::Text(engine::Settings::kVideoWatchPage) + video);
}

// Shows the external-app button when this game has an entry under juegosExternosGO, and borrows
// that entry's sprite as the button's picture. Entries are matched by the number in the first
// three characters of their name.
void ControladorOpcionesJuego::IniciarBotonJuegoExterno() {
    engine::GameObject* boton = botonJuegoExternoGO.Get();
    // Hidden first, so a missing list or a list without this game leaves no button on the screen.
    Widgets::Mostrar(boton, false);
    engine::GameObject* externos = juegosExternosGO.Get();
    if (!boton || !externos) return;
    for (engine::Transform* hijo : externos->transform().children()) {
        int id = 0;
        // Entries whose name does not begin with a number are passed over without a warning, so
        // other objects can share the parent.
        if (!engine::NameParams::TryParseInt(hijo->gameObject().name.substr(0, 3), id)) continue;
        if (id != juegoID) continue;
        auto* imagen = boton->GetComponent<engine::Image>();
        auto* dibujo = hijo->gameObject().GetComponent<engine::SpriteRenderer>();
        // The entry holds its picture in a SpriteRenderer and the button draws through an Image,
        // so only the sprite is carried over. If either is missing, the button still appears with
        // its own picture.
        if (imagen && dibujo) imagen->sprite = dibujo->sprite;
        boton->SetActive(true);
        // The first entry for the game wins; later duplicates are not looked at.
        break;
    }
}

void ControladorOpcionesJuego::ClickJuegoExterno() {
    const VariablesGlobales* globales = Globales();
    // A further game with its own page needs a case here as well as an entry under
    // juegosExternosGO, because that entry only makes the button appear.
    if (globales && globales->juegoID == kJuegoConAppExterna)
        engine::Url::Open(engine::Settings::Text(engine::Settings::kExternalGameStorePage));
}

}  // namespace shell
