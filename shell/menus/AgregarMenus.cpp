#include "shell/menus/AgregarMenus.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/ObjetoGlobal.h"
#include "shell/menus/FilasPosiciones.h"
#include "shell/menus/MenuJuegos.h"
#include "shell/ui/DisposicionAdaptable.h"
#include "shell/ui/BotoneraLibre.h"
#include "shell/ui/Widgets.h"

namespace shell {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;

// Emoji of the menu's buttons.
const std::string kIconoJugar = "\xE2\x96\xB6";           // play
const std::string kIconoRepetir = "\xF0\x9F\x94\x81";     // repeat
const std::string kIconoOpciones = "\xE2\x9A\x99";        // gear
const std::string kIconoAzar = "\xF0\x9F\x8E\xB2";        // die
const std::string kIconoCompartir = "\xF0\x9F\x93\xB7";   // camera
const std::string kIconoAnuncio = "\xF0\x9F\x8E\xAC";     // clapper board
const std::string kIconoSiguiente = "\xE2\x8F\xAD";       // next track
const std::string kIconoNiveles = "\xF0\x9F\x93\x8B";     // clipboard

// A titled panel whose rows stack in its child "Filas"; laid out side by side on wide screens,
// one above the other on narrow ones.
GameObject* PanelTabla(Transform& padre, const std::string& nombre, const std::string& titulo, const Ancla& ancha,
                       const Ancla& estrecha, GameObject*& filas) {
    engine::Image* panel = Widgets::Panel(nombre, padre, ancha, Estilo::kPanel, 0.06f);
    DisposicionAdaptable::Agregar(*panel->GetComponent<engine::RectTransform>(), ancha, estrecha);
    Widgets::Texto("Cabecera", panel->transform(), Ancla::Fila(1, 80, 0, 1, 24), titulo, Estilo::kNormal,
                   engine::TextAlign::MiddleLeft, Estilo::kTextoSuave);
    engine::RectTransform* contenido = Widgets::Caja("Filas", panel->transform(), Ancla::Region({0, 0}, {1, 1}, 20, 20, 90, 16));
    auto* pila = contenido->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    pila->spacing = 6;
    filas = &contenido->gameObject();
    return &panel->gameObject();
}

// A set of the menu's buttons, over the whole screen and laid out in the places no seat covers: the
// players may still be tapping their seats when it appears.
GameObject* FilaBotones(Transform& padre, const std::string& nombre, int primeraCelda = 0) {
    engine::RectTransform* fila = Widgets::Caja(nombre, padre, Ancla::Llenar());
    fila->gameObject().AddComponent<BotoneraLibre>()->primeraCelda = primeraCelda;
    return &fila->gameObject();
}

// The middle of the screen, between the button places: the standings side by side on wide screens,
// one above the other on narrow ones (where the buttons take the left edge).
const Ancla kPosicionesAncha = Ancla::Region({0.2f, 0.37f}, {0.495f, 0.86f});
const Ancla kTorneoAncha = Ancla::Region({0.505f, 0.37f}, {0.8f, 0.86f});
const Ancla kPosicionesEstrecha = Ancla::Region({0.36f, 0.6f}, {0.97f, 0.9f});
const Ancla kTorneoEstrecha = Ancla::Region({0.36f, 0.255f}, {0.97f, 0.58f});

GameObject* Boton(Transform& padre, const std::string& nombre, const std::string& texto, Color color,
                  const std::string& icono, MenuJuegos* menu, void (MenuJuegos::*accion)(), float letra = 36) {
    engine::Button* boton = Widgets::Boton(nombre, padre, Ancla::Centro({0, 0}, {300, 170}), texto, color, icono, letra);
    boton->onClick.AddListener(menu, accion);
    return &boton->gameObject();
}

// The Single end's buttons; the share button comes after them.
constexpr int kBotonesSingle = 4;

constexpr float kMargenPausa = 24;
constexpr engine::Vector2 kTamanoPausa{110, 110};

// Inwards from an anchor on the edge: right of the left edge, left of the right one, none in the middle.
engine::Vector2 MargenPausa(engine::Vector2 ancla) {
    const auto haciaDentro = [](float a) { return a <= 0.f ? kMargenPausa : a >= 1.f ? -kMargenPausa : 0.f; };
    return {haciaDentro(ancla.x), haciaDentro(ancla.y)};
}

void CrearBotonPausa(Transform& lienzo, MenuJuegos* menu) {
    // The middle of the left edge: the seats sit along the long edges, so this spot is nobody's.
    const engine::Vector2 ancla{0, 0.5f};
    engine::Image* fondo = Widgets::Panel("BotonPausa", lienzo, Ancla::Punto(ancla, MargenPausa(ancla), kTamanoPausa),
                                          Color{0, 0, 0, 0.45f}, 0.5f);
    for (float x : {-17.f, 17.f}) {
        engine::Image* barra = Widgets::Panel("Barra", fondo->transform(), Ancla::Centro({x, 0}, {20, 54}),
                                              Color::white(), 0.4f);
        barra->raycastTarget = false;
    }
    fondo->gameObject().AddComponent<engine::Button>()->onClick.AddListener(menu, &MenuJuegos::ClickAbrirMenuJuego);
    menu->botonPausaGO = &fondo->gameObject();
}
}  // namespace

void ColocarBotonPausa(MenuJuegos& menu, engine::Vector2 ancla) {
    engine::GameObject* boton = menu.botonPausaGO.Get();
    auto* rect = boton ? boton->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    Ancla::Punto(ancla, MargenPausa(ancla), kTamanoPausa).AplicarA(*rect);
}

MenuJuegos* AgregarMenus(engine::Scene&) {
    ObjetoGlobal::Asegurar();
    engine::UiSystem::Install();
    // The menu wakes once all of it is built, whoever calls this.
    engine::Engine::BeginBuild();

    engine::Canvas* canvas = engine::Canvas::Create("MenuJuegos", kOrdenCanvasMenu);
    Transform& lienzo = canvas->transform();
    MenuJuegos* menu = canvas->gameObject().AddComponent<MenuJuegos>();
    CrearBotonPausa(lienzo, menu);

    // Shown alone over the frozen game while a screenshot is taken.
    engine::Image* compartir = Widgets::Panel("PanelCompartir", lienzo, Ancla::Fila(0, 190, 0.06f, 0.94f),
                                              Color{0, 0, 0, 0.72f}, 0.12f);
    compartir->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 40};
    Widgets::Texto("Texto", compartir->transform(), Ancla::Llenar(16), "", Estilo::kNormal);
    compartir->gameObject().SetActive(false);
    menu->panelCompartirGO = &compartir->gameObject();

    // The container: a veil over the whole game that also keeps taps off the game's controls.
    engine::Image* contenedor = Widgets::Panel("Contenedor", lienzo, Ancla::Llenar(), Estilo::kVelo, 0);
    Transform& raiz = contenedor->transform();
    menu->panelContenedorGO = &contenedor->gameObject();
    menu->textoTitulo = Widgets::Texto("Titulo", raiz, Ancla::Fila(1, 130, 0, 1, 40), "", Estilo::kTitulo);
    menu->textoTitulo->GetComponent<engine::RectTransform>()->anchoredPosition = {0, -16};

    // Standings and tournament.
    GameObject* filas = nullptr;
    menu->panelPosicionesGO =
        PanelTabla(raiz, "PanelPosiciones", "Standings", kPosicionesAncha, kPosicionesEstrecha, filas);
    menu->posicionesGO = filas;
    menu->plantillaPosicion = FilasPosiciones::Plantilla(false);
    menu->panelTorneoGO = PanelTabla(raiz, "PanelTorneo", "Tournament", kTorneoAncha, kTorneoEstrecha, filas);
    menu->posicionesTorneoGO = filas;
    menu->plantillaPosicionTorneo = FilasPosiciones::Plantilla(true);

    // Single result, shown a second after the end: the strip tinted by the result and the game's progress
    // in the middle, and the share button in the first place the Single buttons leave free.
    engine::RectTransform* single = Widgets::Caja("PanelSingle", raiz, Ancla::Llenar());
    menu->panelSingleGO = &single->gameObject();
    Transform& ts = single->transform();
    engine::Image* info = Widgets::Panel("PanelInfo", ts, Ancla::Region({0.2f, 0.64f}, {0.8f, 0.86f}),
                                         Color::FromBytes(0, 107, 205, 110), 0.12f);
    DisposicionAdaptable::Agregar(*info->GetComponent<engine::RectTransform>(), Ancla::Region({0.2f, 0.64f}, {0.8f, 0.86f}),
                                  Ancla::Region({0.36f, 0.62f}, {0.97f, 0.86f}));
    menu->panelInfo = &info->gameObject();
    menu->textInfo = Widgets::Texto("Texto", info->transform(), Ancla::Llenar(12), "", 72);
    engine::Image* progreso = Widgets::Panel("Progreso", ts, Ancla::Region({0.28f, 0.42f}, {0.72f, 0.58f}), Estilo::kPanel, 0.4f);
    DisposicionAdaptable::Agregar(*progreso->GetComponent<engine::RectTransform>(),
                                  Ancla::Region({0.28f, 0.42f}, {0.72f, 0.58f}), Ancla::Region({0.4f, 0.44f}, {0.93f, 0.56f}));
    progreso->raycastTarget = false;
    menu->textoProgresoSingle = Widgets::Texto("Texto", progreso->transform(), Ancla::Llenar(8), "", Estilo::kNormal);
    GameObject* share = FilaBotones(ts, "PanelShare", kBotonesSingle);
    engine::Button* botonShare = Widgets::Boton("BotonShare", share->transform(), Ancla::Llenar(), "SHARE",
                                                Estilo::kNeutro, kIconoCompartir, Estilo::kNormal);
    botonShare->onClick.AddListener(menu, &MenuJuegos::ClickShare);
    menu->panelShare = share;
    menu->botonShare = &botonShare->gameObject();

    // The pause menu's and the Device end's ways out.
    GameObject* navegacion = FilaBotones(raiz, "PanelMenuNavegacion");
    Transform& nav = navegacion->transform();
    menu->panelMenuNavegacionGO = navegacion;
    menu->botonCerrarGO = Boton(nav, "BotonCerrar", "RESUME", Estilo::kJugar, kIconoJugar, menu, &MenuJuegos::ClickCerrarMenuJuego);
    Boton(nav, "BotonReplay", "REPLAY", Estilo::kJugar, kIconoRepetir, menu, &MenuJuegos::ClickReplay);
    menu->botonAtrasGO = Boton(nav, "BotonAtras", "OPTIONS", Estilo::kNeutro, kIconoOpciones, menu,
                               &MenuJuegos::ClickBotonOpcionesJuego);
    menu->botonRandomGO = Boton(nav, "BotonRandom", "RANDOM\nGAME", Estilo::kNeutro, kIconoAzar, menu, &MenuJuegos::ClickRandom);
    Boton(nav, "BotonCompartir", "SHARE", Estilo::kNeutro, kIconoCompartir, menu, &MenuJuegos::ClickShare);

    // The Device level chain.
    GameObject* niveles = FilaBotones(raiz, "PanelNivelesDevice");
    Transform& niv = niveles->transform();
    menu->panelNivelesDeviceGO = niveles;
    menu->botonesDevice_AllPlayersRewardedGO = Boton(niv, "BotonTodosRewarded", "CONTINUE\nALL PLAYERS", Estilo::kAnuncio,
                                                     kIconoAnuncio, menu, &MenuJuegos::ClickDeviceRewarded, 30);
    menu->botonesDevice_ContinueGO = Boton(niv, "BotonContinuar", "CONTINUE", Estilo::kJugar, kIconoSiguiente, menu,
                                           &MenuJuegos::ClickContinueWinners, 30);
    menu->botonesDevice_NewGameGO = Boton(niv, "BotonNuevoJuego", "NEW GAME", Estilo::kNeutro, kIconoOpciones, menu,
                                          &MenuJuegos::ClickBotonOpcionesJuego, 30);
    menu->botonesDevice_RandomGO = Boton(niv, "BotonRandom", "RANDOM\nGAME", Estilo::kNeutro, kIconoAzar, menu,
                                         &MenuJuegos::ClickRandom, 30);

    // The Single end.
    GameObject* botonesSingle = FilaBotones(raiz, "PanelBotonesSingle");
    Transform& sng = botonesSingle->transform();
    menu->panelBotonesSingleGO = botonesSingle;
    menu->botonesSingle_ContinuarRewardedGO = Boton(sng, "BotonContinuarRewarded", "CONTINUE\n(WATCH AD)", Estilo::kAnuncio,
                                                    kIconoAnuncio, menu, &MenuJuegos::ClickRewarded);
    menu->botonesSingle_ReplayNewLevelGO = Boton(sng, "BotonReplayNuevoNivel", "REPLAY", Estilo::kJugar, kIconoJugar, menu,
                                                 &MenuJuegos::ClickReplay);
    menu->botonesSingle_NewGameGO = Boton(sng, "BotonNuevoJuego", "LEVELS", Estilo::kNeutro, kIconoNiveles, menu,
                                          &MenuJuegos::ClickBotonOpcionesJuego);
    menu->botonesSingle_RandomGO = Boton(sng, "BotonRandom", "RANDOM\nGAME", Estilo::kNeutro, kIconoAzar, menu,
                                         &MenuJuegos::ClickRandom);

    // The scene opens on the game: everything but the pause button hidden until a menu opens.
    contenedor->gameObject().SetActive(false);
    engine::Engine::EndBuild();
    return menu;
}

}  // namespace shell
