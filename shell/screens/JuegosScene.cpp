// The game list "Juegos": a header with the mode, the random button, the scrolling grid of tiles,
// and the Device tournament beside it (below it on narrow screens).
#include "platform/core/Engine.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/menus/FilasPosiciones.h"
#include "shell/screens/ControladorJuegos.h"
#include "shell/screens/EscenaMenu.h"
#include "shell/screens/EscenasMenu.h"
#include "shell/ui/DisposicionAdaptable.h"
#include "shell/ui/RejillaCentrada.h"
#include "shell/ui/Widgets.h"

namespace shell {
namespace {
using engine::Color;
using engine::Transform;

// The header line of a mode: its name in its colour and a second text beside it.
engine::RectTransform* PanelModo(Transform& lienzo, const std::string& nombre, const std::string& modo, Color color) {
    // The box fills the canvas and holds what belongs to one mode, so switching this single object
    // shows or hides the mode's whole header. BuildJuegosScene makes one per mode and gives each
    // to the controller.
    engine::RectTransform* panel = Widgets::Caja(nombre, lienzo, Ancla::Llenar());
    // The pill and the value of Dato are placed around the middle of the screen: the pill spans
    // -320 to -20 and the value 10 to 330, leaving 30 between them.
    engine::Image* pastilla = Widgets::Panel("Modo", panel->transform(), Ancla::Punto({0.5f, 1}, {-170, -30}, {300, 110}), color, 0.5f);
    pastilla->raycastTarget = false;
    // On narrow screens the pill moves from 30 to 160 below the top, which puts it under the
    // RANDOM button, whose lower edge is at 30 + 110 = 140. Dato makes the same move, so the two
    // stay in line.
    DisposicionAdaptable::Agregar(*pastilla->GetComponent<engine::RectTransform>(), Ancla::Punto({0.5f, 1}, {-170, -30}, {300, 110}),
                                  Ancla::Punto({0.5f, 1}, {-170, -160}, {300, 110}));
    Widgets::Texto("Texto", pastilla->transform(), Ancla::Llenar(), modo, Estilo::kGrande);
    return panel;
}

// A value with a word after it ("4 players", "12 %"), beside the mode's name.
engine::Text* Dato(Transform& panel, const std::string& detras) {
    engine::RectTransform* caja = Widgets::Caja("Dato", panel, Ancla::Punto({0.5f, 1}, {170, -30}, {320, 110}));
    DisposicionAdaptable::Agregar(*caja, Ancla::Punto({0.5f, 1}, {170, -30}, {320, 110}),
                                  Ancla::Punto({0.5f, 1}, {170, -160}, {320, 110}));
    // The value is right-aligned and ends at 42% of the box, the word is left-aligned and starts
    // at 46%, so they stay side by side whatever the number's length. It starts empty, and it is
    // the part returned because the word does not change.
    engine::Text* valor = Widgets::Texto("Valor", caja->transform(), Ancla::Region({0, 0}, {0.42f, 1}), "", 76,
                                         engine::TextAlign::MiddleRight);
    Widgets::Texto("Detras", caja->transform(), Ancla::Region({0.46f, 0}, {1, 1}), detras, Estilo::kNormal,
                   engine::TextAlign::MiddleLeft, Estilo::kTextoSuave);
    return valor;
}
}  // namespace

void BuildJuegosScene(engine::Scene&) {
    engine::Canvas* canvas = EscenaMenu::Preparar();
    Transform& lienzo = canvas->transform();
    // Added before the widgets, since the code below stores its results in this controller and
    // uses it as the listeners' target.
    auto* controlador = canvas->gameObject().AddComponent<ControladorJuegos>();

    // The grid of tiles, in a scroll view under the header.
    engine::Image* vista = Widgets::Panel("Lista", lienzo, Ancla::Region({0, 0}, {1, 1}, 30, 30, 170, 20), Color{0, 0, 0, 0.15f}, 0.03f);
    auto* scroll = vista->gameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform* contenido = Widgets::Caja("Contenido", vista->transform(), Ancla::Llenar());
    // Replaces the filling anchor: the content hangs from the top edge with its pivot there, as
    // wide as the view and with no height yet. As the grid adds height it grows downwards, which
    // keeps the first row at the top.
    contenido->anchorMin = {0, 1};
    contenido->anchorMax = {1, 1};
    contenido->pivot = {0.5f, 1};
    contenido->sizeDelta = {0, 0};
    contenido->anchoredPosition = {0, 0};
    auto* rejilla = contenido->gameObject().AddComponent<RejillaCentrada>();
    rejilla->anchoMinimo = 260;
    rejilla->anchoMaximo = 360;
    rejilla->proporcion = 1.1f;
    rejilla->spacing = {26, 26};
    rejilla->padding = {26, 26, 26, 26};
    // The content's height follows its rows, and that height is what the scroll view has to scroll
    // over.
    rejilla->fitHeightToChildren = true;
    scroll->content = contenido;
    // No tiles are made here: the controller gets the container and the template to make them
    // from.
    controlador->contenedorJuegosGO = &contenido->gameObject();
    controlador->plantillaJuego = ControladorJuegos::PlantillaTile();

    // Device: the player count and the tournament; the list leaves room for it.
    engine::RectTransform* device = PanelModo(lienzo, "PanelDevice", "DEVICE", Color::FromBytes(160, 3, 212));
    controlador->txtNumeroJugadores = Dato(device->transform(), "players");
    // Region gives a strip of no width on the right edge that stretches vertically between the
    // margins 170 and 20. The fixed width, the pivot on the right and the shift then place it from
    // 550 to 30 left of that edge.
    const Ancla torneoAncho = [] {
        Ancla a = Ancla::Region({1, 0}, {1, 1}, 0, 30, 170, 20);
        a.pivot = {1, 0.5f};
        a.tamano.x = 520;
        a.posicion.x = -30;
        return a;
    }();
    // Narrow screens have no room beside the list, so the tournament takes the lowest 34% of the
    // height.
    const Ancla torneoEstrecho = Ancla::Region({0, 0}, {1, 0.34f}, 30, 30, 0, 20);
    engine::Image* torneo = Widgets::Panel("PanelTorneo", device->transform(), torneoAncho, Estilo::kPanel, 0.05f);
    DisposicionAdaptable::Agregar(*torneo->GetComponent<engine::RectTransform>(), torneoAncho, torneoEstrecho);
    Widgets::Texto("Cabecera", torneo->transform(), Ancla::Fila(1, 80, 0, 1, 24), "Tournament", Estilo::kNormal,
                   engine::TextAlign::MiddleLeft, Estilo::kTextoSuave);
    // Fits in the header strip: 12 + 64 = 76, within its 80. The rows below start at 90.
    engine::Button* reset = Widgets::Boton("BotonReset", torneo->transform(), Ancla::Punto({1, 1}, {-14, -12}, {200, 64}),
                                           "RESET", Estilo::kPeligro, "", Estilo::kPequeno);
    reset->onClick.AddListener(controlador, &ControladorJuegos::ClickResetearPosiciones);
    engine::RectTransform* filas = Widgets::Caja("Filas", torneo->transform(), Ancla::Region({0, 0}, {1, 1}, 20, 20, 90, 16));
    filas->gameObject().AddComponent<engine::VerticalLayoutGroup>()->spacing = 6;
    // Two objects are kept: the box that the rows go into, and the whole panel around it.
    controlador->torneoGO = &filas->gameObject();
    controlador->panelTorneoGO = &torneo->gameObject();
    controlador->plantillaPosicionGO = FilasPosiciones::Plantilla(false);
    controlador->panelDevice = &device->gameObject();

    // Single: the overall progress, and the door to the other app.
    engine::RectTransform* single = PanelModo(lienzo, "PanelSingle", "SINGLE", Color::FromBytes(5, 99, 200));
    controlador->txtPorcentajeTerminado = Dato(single->transform(), "% done");
    controlador->panelSingle = &single->gameObject();

    engine::RectTransform* wifi = PanelModo(lienzo, "PanelWifi", "WIFI", Color::FromBytes(255, 183, 0));
    // The returned value text is not kept, so it stays empty and the Wifi header shows just the
    // words.
    Dato(wifi->transform(), "network games");
    controlador->panelWifi = &wifi->gameObject();

    // The grid keeps clear of the tournament on Device screens.
    controlador->disposicionLista = DisposicionAdaptable::Agregar(*vista->GetComponent<engine::RectTransform>(),
                                                                  ControladorJuegos::ListaSola(), ControladorJuegos::ListaSolaEstrecha());

    engine::Button* azar = Widgets::Boton("BotonRandom", lienzo, Ancla::Punto({1, 1}, {-170, -30}, {300, 110}), "RANDOM",
                                          Estilo::kJugar, "\xF0\x9F\x8E\xB2");
    azar->onClick.AddListener(controlador, &ControladorJuegos::ClickRandom);

    // The other app's promotion: opens by itself on the first Single visit of a run.
    engine::Image* velo = Widgets::Panel("PanelTarvelo", lienzo, Ancla::Llenar(), Estilo::kVelo, 0);
    engine::Image* tarjeta = Widgets::Panel("Tarjeta", velo->transform(), Ancla::Centro({0, 0}, {1100, 640}), Estilo::kPanel, 0.06f);
    // The narrow card takes 92% of the width and 40% of the height in place of the fixed 1100 by
    // 640.
    DisposicionAdaptable::Agregar(*tarjeta->GetComponent<engine::RectTransform>(), Ancla::Centro({0, 0}, {1100, 640}),
                                  Ancla::Region({0.04f, 0.3f}, {0.96f, 0.7f}));
    Widgets::Texto("Titulo", tarjeta->transform(), Ancla::Fila(1, 110, 0, 1, 40), "Try Tarvelo, our travel game!", Estilo::kGrande);
    // The lower margin of 170 clears the CLOSE button, which reaches 30 + 100 = 130. On the wide
    // card 640 - 150 - 170 = 320 remains, enough for one row of 260.
    engine::RectTransform* promos = Widgets::Caja("Promociones", tarjeta->transform(), Ancla::Region({0, 0}, {1, 1}, 40, 40, 150, 170));
    auto* rejillaPromos = promos->gameObject().AddComponent<RejillaCentrada>();
    rejillaPromos->anchoMinimo = 220;
    rejillaPromos->anchoMaximo = 300;
    rejillaPromos->altoFijo = 260;
    controlador->contenidoTarveloGO = &promos->gameObject();
    // The recipe for one promotion button. Its picture is a child named \"Imagen\" that starts
    // empty; the sprites meant for the promotions are given to the controller separately, just
    // below.
    controlador->plantillaBotonTarvelo = engine::MakeTemplate("Promocion", [](engine::GameObject& raiz) {
        raiz.AddComponent<engine::RectTransform>();
        auto* fondo = raiz.AddComponent<engine::Image>();
        fondo->sprite = engine::Sprite::RoundedRectangle({1, 1}, 0.15f);
        fondo->color = Color::FromBytes(30, 140, 160);
        raiz.AddComponent<engine::Button>();
        Widgets::Emoji("Imagen", raiz.transform(), Ancla::Llenar(30), "");
    });
    controlador->tarveloSprites = {engine::Sprite::Emoji("\xF0\x9F\x97\xBA"), engine::Sprite::Emoji("\xF0\x9F\xA7\xB3"),
                                   engine::Sprite::Emoji("\xF0\x9F\x8F\x9D")};
    engine::Button* cerrar = Widgets::Boton("BotonCerrar", tarjeta->transform(), Ancla::Punto({0.5f, 0}, {0, 30}, {360, 100}),
                                            "CLOSE", Estilo::kNeutro, "\xE2\x9C\x96");
    cerrar->onClick.AddListener(controlador, &ControladorJuegos::ClickCerrarPanelTarvelo);
    // Hidden through the veil, which takes the card with it; the controller holds the veil for the
    // same reason.
    velo->gameObject().SetActive(false);
    controlador->panelTarveloGO = &velo->gameObject();

    EscenaMenu::AgregarNavegacion();
}

}  // namespace shell
