// The options screen "OpcionesJuego": the chosen game on the left (on top on narrow screens), and on
// the right the Single level grid, or the Device bots, the game's options and Play.
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/screens/ControladorOpcionesJuego.h"
#include "shell/screens/EscenaMenu.h"
#include "shell/screens/EscenasMenu.h"
#include "shell/screens/GrupoOpciones.h"
#include "shell/ui/DisposicionAdaptable.h"
#include "shell/ui/RejillaCentrada.h"
#include "shell/ui/Widgets.h"

namespace shell {
namespace {
using engine::Color;
using engine::Transform;

// Room for the title strip of 60 and one row of buttons 110 tall, 170 in total, with 30 to spare.
// The bots panel uses the same height so that it matches the groups.
constexpr float kAltoGrupo = 200.f;

// Registers the wide and narrow anchors of an element that already exists. The element needs a
// RectTransform on its own object, since the lookup is dereferenced unchecked.
void Adaptar(engine::Component* elemento, const Ancla& ancha, const Ancla& estrecha) {
    DisposicionAdaptable::Agregar(*elemento->GetComponent<engine::RectTransform>(), ancha, estrecha);
}

// Matches on the visible title, so rewording that title also drops the icon. An empty result means
// no icon, and CrearGrupo then moves the text to the left and hides the picture.
std::string IconoGrupo(const GrupoOpciones& grupo) {
    if (grupo.titulo == "Game time") return "\xE2\x8F\xB1";  // stopwatch
    return "";
}

// One group: its title on its own object, its buttons as children (F3: three levels down).
void CrearGrupo(Transform& panel, const GrupoOpciones& grupo, ControladorOpcionesJuego* controlador) {
    // The name joins prefix and title: prefix \"003_A\" with the title \"Game time\" gives
    // \"003_A_Game time\".
    engine::RectTransform* raiz = Widgets::Caja(grupo.prefijo + "_" + grupo.titulo, panel, Ancla::Fila(1, kAltoGrupo));
    // The title is a component of the group's own object and not a child, so outside F3 the
    // group's direct children are exactly its buttons.
    auto* titulo = raiz->gameObject().AddComponent<engine::Text>();
    titulo->text = grupo.titulo;
    titulo->fontSize = Estilo::kNormal;
    titulo->alignment = engine::TextAlign::UpperLeft;
    titulo->color = Estilo::kTextoSuave;
    // The text covers the group's whole area, buttons included, so it must not take part in
    // pointer hits.
    titulo->raycastTarget = false;

    Transform* fila = &raiz->transform();
    // Walks down through three nested boxes and leaves fila at the innermost, so the code below
    // fills either layout in the same way. Code that looks for F3 buttons has to go down the same
    // three levels.
    if (grupo.forma == FormaGrupo::F3) {
        fila = &Widgets::Caja("Vista", *fila, Ancla::Region({0, 0}, {1, 1}, 0, 0, 60, 0))->transform();
        fila = &Widgets::Caja("Marco", *fila, Ancla::Llenar())->transform();
        fila = &Widgets::Caja("Contenido", *fila, Ancla::Llenar())->transform();
    }
    auto* rejilla = fila->gameObject().AddComponent<RejillaCentrada>();
    rejilla->anchoMinimo = 170;
    rejilla->anchoMaximo = 280;
    rejilla->altoFijo = 110;
    rejilla->spacing = {18, 12};
    // Keeps the buttons under the title. In F3 the outer box already has this margin of 60, and
    // adding it again would push the buttons down to 120.
    if (grupo.forma != FormaGrupo::F3) rejilla->padding.top = 60;

    // Looked up once, because the buttons of a group share one handler. The panel is part of the
    // lookup, since the same prefix can stand in either panel.
    const ControladorOpcionesJuego::Click click = ControladorOpcionesJuego::ClickDe(grupo.prefijo, grupo.enSingle);
    for (size_t i = 0; i < grupo.valores.size(); ++i) {
        // The object's name is the option value itself, the form that GrupoOpciones::escribir
        // takes, so a renamed button would stand for another value.
        engine::RectTransform* boton = Widgets::Caja(grupo.valores[i], *fila, Ancla::Centro({0, 0}, {200, 110}));
        auto* imagen = boton->gameObject().AddComponent<engine::Image>();
        // F3 buttons keep their colour; the others are tinted by the repaint (coloured when chosen,
        // light under the grey caption otherwise).
        imagen->sprite = engine::Sprite::RoundedRectangle({1, 1}, 0.25f,
                                                          grupo.forma == FormaGrupo::F3 ? grupo.ColorBoton(i) : Color::white());
        Transform& t = boton->transform();
        // Captions are matched to values by position, so leyendas must have at least as many
        // entries as valores.
        const std::string& leyenda = grupo.leyendas[i];
        switch (grupo.forma) {
            case FormaGrupo::F1: {
                const std::string icono = IconoGrupo(grupo);
                // The text starts 52 from the left when there is an icon and 8 when there is none.
                Widgets::Texto("Texto", t, Ancla::Region({0, 0}, {1, 1}, icono.empty() ? 8 : 52, 8, 0, 0), leyenda, Estilo::kNormal);
                engine::Image* dibujo = Widgets::Emoji("Icono", t, Ancla::Punto({0, 0.5f}, {12, 0}, {44, 44}), icono);
                // The icon object is created even when there is nothing to show and is then
                // switched off, so F1 buttons have the same children with or without an icon.
                dibujo->gameObject().SetActive(!icono.empty());
                break;
            }
            case FormaGrupo::F2:
            case FormaGrupo::F3:
                Widgets::Texto("Texto", t, Ancla::Llenar(6), leyenda, Estilo::kPequeno + 2);
                break;
            case FormaGrupo::F4:
                // The picture depends on position and not on the value: the first button gets the
                // sun and any later one the moon, so the day value must come first. The icon ends
                // at 12 + 60 = 72 and the text starts at 76.
                Widgets::Emoji("Icono", t, Ancla::Punto({0, 0.5f}, {12, 0}, {60, 60}), i == 0 ? "\xE2\x98\x80" : "\xF0\x9F\x8C\x99");
                Widgets::Texto("Texto", t, Ancla::Region({0, 0}, {1, 1}, 76, 8, 0, 0), leyenda, Estilo::kNormal);
                break;
        }
        auto* control = boton->gameObject().AddComponent<engine::Button>();
        // A group without a handler still gets its buttons, but a press on them reaches no one.
        if (click) control->onClick.AddListener(controlador, click);
    }
    // Groups start hidden, so a game shows none until the ones that belong to it are switched on.
    raiz->gameObject().SetActive(false);
}

// A stack of groups that grows with the groups shown.
engine::GameObject* PanelGrupos(Transform& padre, const std::string& nombre, bool enSingle, ControladorOpcionesJuego* controlador) {
    // Starts with no height; the stack sets it from its children.
    engine::RectTransform* panel = Widgets::Caja(nombre, padre, Ancla::Fila(1, 0));
    auto* pila = panel->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    pila->spacing = 16;
    pila->fitHeightToChildren = true;
    // One pass over the full list picks the groups of this panel and keeps their order. The scene
    // calls this twice, with true for Single and false for Device, so each group is built in
    // exactly one panel.
    for (const GrupoOpciones& grupo : GrupoOpciones::Todos())
        if (grupo.enSingle == enSingle) CrearGrupo(panel->transform(), grupo, controlador);
    panel->gameObject().SetActive(false);
    return &panel->gameObject();
}

// A scroll view filling `ancla` whose content stacks its children; returns the content.
Transform& Desplazable(Transform& padre, const std::string& nombre, const Ancla& ancha, const Ancla& estrecha) {
    engine::Image* vista = Widgets::Panel(nombre, padre, ancha, Color{0, 0, 0, 0.15f}, 0.04f);
    Adaptar(vista, ancha, estrecha);
    auto* scroll = vista->gameObject().AddComponent<engine::ScrollRect>();
    // Hangs from the top edge with no height and grows with what is stacked in it, as the scroll
    // view needs.
    engine::RectTransform* contenido = Widgets::Caja("Contenido", vista->transform(), Ancla::Fila(1, 0));
    auto* pila = contenido->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    pila->spacing = 24;
    pila->padding = {30, 30, 24, 30};
    pila->fitHeightToChildren = true;
    scroll->content = contenido;
    // Callers must parent their rows to this content; a child of the view itself would neither be
    // stacked nor scroll.
    return contenido->transform();
}

engine::Text* Cabecera(Transform& padre, const std::string& texto) {
    return Widgets::Texto("Cabecera", padre, Ancla::Fila(1, 70), texto, Estilo::kGrande, engine::TextAlign::MiddleLeft);
}

// Shared by the level and bot buttons, which differ in name and letter size. The size is captured
// by value, because the template can be used after this function has returned. The number is a
// child named \"Texto\" that starts empty.
engine::TemplateRef PlantillaNumero(const char* nombre, float letra) {
    return engine::MakeTemplate(nombre, [letra](engine::GameObject& raiz) {
        raiz.AddComponent<engine::RectTransform>();
        auto* imagen = raiz.AddComponent<engine::Image>();
        imagen->sprite = engine::Sprite::RoundedRectangle({1, 1}, 0.25f);
        raiz.AddComponent<engine::Button>();
        Widgets::Texto("Texto", raiz.transform(), Ancla::Llenar(), "", letra);
    });
}
}  // namespace

void BuildOpcionesJuegoScene(engine::Scene&) {
    engine::Canvas* canvas = EscenaMenu::Preparar();
    Transform& lienzo = canvas->transform();
    // Added first, since the rest of the function fills its fields and binds listeners to it.
    auto* c = canvas->gameObject().AddComponent<ControladorOpcionesJuego>();

    // The chosen game: picture, name, player count, what to do here, tutorial and external app.
    const Ancla fichaAncha = Ancla::Region({0, 0}, {0.36f, 1}, 30, 15, 170, 30);
    const Ancla fichaEstrecha = Ancla::Region({0, 0.66f}, {1, 1}, 30, 30, 170, 10);
    engine::Image* ficha = Widgets::Panel("Ficha", lienzo, fichaAncha, Estilo::kPanel, 0.05f);
    Adaptar(ficha, fichaAncha, fichaEstrecha);
    Transform& f = ficha->transform();
    engine::Image* imagen = Widgets::Panel("ImagenJuego", f, Ancla::Punto({0.5f, 1}, {0, -30}, {360, 360}), Color::white(), 0);
    // Narrow screens put the picture at the left and the texts beside it, from 40% of the card's
    // width.
    Adaptar(imagen, Ancla::Punto({0.5f, 1}, {0, -30}, {360, 360}), Ancla::Punto({0, 0.5f}, {30, 0}, {360, 360}));
    imagen->raycastTarget = false;
    Widgets::Texto("Id", imagen->transform(), Ancla::Llenar(), "", Estilo::kPequeno);
    c->imagenJuego = &imagen->gameObject();
    // The wide column is laid out by hand: the picture ends at 30 + 360 = 390, the name runs from
    // 405 to 485 and the player count starts at 490. A taller picture means moving both lines
    // below it.
    c->txtNombreJuego = Widgets::Texto("Nombre", f, Ancla::Punto({0.5f, 1}, {0, -405}, {600, 80}), "", Estilo::kGrande);
    Adaptar(c->txtNombreJuego.Get(), Ancla::Punto({0.5f, 1}, {0, -405}, {600, 80}),
            Ancla::Region({0.4f, 1}, {1, 1}, 0, 20, 30, -110));
    // "(two people) 4 players", centred as one line.
    engine::RectTransform* jugadores = Widgets::Caja("Jugadores", f, Ancla::Punto({0.5f, 1}, {0, -490}, {420, 70}));
    Adaptar(jugadores, Ancla::Punto({0.5f, 1}, {0, -490}, {420, 70}), Ancla::Region({0.4f, 1}, {1, 1}, 0, 20, 130, -200));
    // The three parts are measured from the middle of the box: icon -170 to -110, number -100 to
    // -10, word 0 to 170. The number is right-aligned and the word left-aligned, so one digit or
    // two stay close to the word.
    Widgets::Emoji("Icono", jugadores->transform(), Ancla::Region({0.5f, 0}, {0.5f, 1}, -170, 110, 0, 0), "\xF0\x9F\x91\xA5");
    c->txtNumJugadores = Widgets::Texto("Numero", jugadores->transform(), Ancla::Region({0.5f, 0}, {0.5f, 1}, -100, 10, 0, 0), "",
                                        Estilo::kGrande, engine::TextAlign::MiddleRight);
    c->txtPalabraJugadores = Widgets::Texto("Palabra", jugadores->transform(), Ancla::Region({0.5f, 0}, {0.5f, 1}, 0, -170, 0, 0), "players", Estilo::kNormal,
                   engine::TextAlign::MiddleLeft, Estilo::kTextoSuave);

    // Both anchors lie on the bottom edge, so the text runs from 130 to 260 above it, over the
    // extras row that ends at 24 + 100 = 124. The narrow version runs from 120 to 240, over a row
    // that ends at 114.
    const Ancla infoAncha = Ancla::Region({0, 0}, {1, 0}, 20, 20, -260, 130);
    const Ancla infoEstrecha = Ancla::Region({0.4f, 0}, {1, 0}, 0, 20, -240, 120);
    engine::Text* infoSingle = Widgets::Texto("PanelInfoSingle", f, infoAncha, "Tap a level to play it.\nGreen: done.  Gold: next.",
                                              Estilo::kPequeno + 2, engine::TextAlign::MiddleCenter, Estilo::kTextoSuave);
    Adaptar(infoSingle, infoAncha, infoEstrecha);
    c->panelInfoSingleGO = &infoSingle->gameObject();
    // Takes the same place as the Single text, so just one of the two should be active at a time.
    engine::Text* infoDevice = Widgets::Texto("PanelInfoDevice", f, infoAncha, "Pick the bots and options,\nthen press PLAY.",
                                              Estilo::kPequeno + 2, engine::TextAlign::MiddleCenter, Estilo::kTextoSuave);
    Adaptar(infoDevice, infoAncha, infoEstrecha);
    c->panelInfoDeviceGO = &infoDevice->gameObject();

    Ancla extrasAncha = Ancla::Fila(0, 100, 0, 1, 20);
    extrasAncha.posicion = {0, 24};
    Ancla extrasEstrecha = Ancla::Fila(0, 100, 0.4f, 1, 10);
    extrasEstrecha.posicion = {0, 14};
    engine::RectTransform* extras = Widgets::Caja("Extras", f, extrasAncha);
    Adaptar(extras, extrasAncha, extrasEstrecha);
    auto* rejillaExtras = extras->gameObject().AddComponent<RejillaCentrada>();
    rejillaExtras->anchoMinimo = 200;
    rejillaExtras->anchoMaximo = 300;
    rejillaExtras->altoFijo = 100;
    engine::Button* tutorial = Widgets::Boton("BotonTutorial", extras->transform(), Ancla::Centro({0, 0}, {280, 100}), "VIDEO",
                                              Color::FromBytes(200, 40, 40), "\xF0\x9F\x8E\xA5");
    tutorial->onClick.AddListener(c, &ControladorOpcionesJuego::ClickTutorial);
    c->botonTutorial = &tutorial->gameObject();
    // Made by hand as a bare image with a button on it; it has no picture yet, and the controller
    // gets the object.
    engine::RectTransform* externo = Widgets::Caja("BotonJuegoExterno", extras->transform(), Ancla::Centro({0, 0}, {120, 100}));
    externo->gameObject().AddComponent<engine::Image>();
    externo->gameObject().AddComponent<engine::Button>()->onClick.AddListener(c, &ControladorOpcionesJuego::ClickJuegoExterno);
    c->botonJuegoExternoGO = &externo->gameObject();

    // Pictures of the maker's other apps, by the game they belong to (kept out of sight).
    engine::GameObject* externos = engine::GameObject::Create("JuegosExternos");
    engine::GameObject* zombies = engine::GameObject::Create("032_ZombiesApp", &externos->transform());
    auto* dibujo = zombies->AddComponent<engine::SpriteRenderer>();
    dibujo->sprite = engine::Sprite::Emoji("\xF0\x9F\xA7\x9F");
    // The renderer just holds the sprite; left enabled, it would draw the picture in the scene.
    dibujo->SetEnabled(false);
    c->juegosExternosGO = externos;

    // Used for both PanelesSingle and PanelesDevice, which lie on top of each other and are meant
    // to be shown one at a time.
    const Ancla derechaAncha = Ancla::Region({0.36f, 0}, {1, 1}, 15, 30, 170, 30);
    const Ancla derechaEstrecha = Ancla::Region({0, 0}, {1, 0.66f}, 30, 30, 10, 30);

    // Single: the level grid, then the options Single players have.
    engine::RectTransform* single = Widgets::Caja("PanelesSingle", lienzo, derechaAncha);
    Adaptar(single, derechaAncha, derechaEstrecha);
    // The view fills its parent in both layouts, because the box around it already adapts.
    Transform& listaSingle = Desplazable(single->transform(), "Niveles", Ancla::Llenar(), Ancla::Llenar());
    Cabecera(listaSingle, "Choose a level");
    engine::RectTransform* niveles = Widgets::Caja("ContenedorNiveles", listaSingle, Ancla::Fila(1, 0));
    auto* rejillaNiveles = niveles->gameObject().AddComponent<RejillaCentrada>();
    rejillaNiveles->anchoMinimo = 120;
    rejillaNiveles->anchoMaximo = 150;
    // Levels run at most ten to a row: 10 * 120 + 9 * 16 = 1344 at the narrowest, 1644 at the
    // widest.
    rejillaNiveles->columnasMaximas = 10;
    rejillaNiveles->spacing = {16, 16};
    // Heights build up from the inside: the grid takes the height of its rows, and the stack
    // around it, and with it the scroll content, grows to match.
    rejillaNiveles->fitHeightToChildren = true;
    c->contenedorNivelesGO = &niveles->gameObject();
    c->plantillaNivel = PlantillaNumero("Nivel", Estilo::kGrande);
    c->panelesOpcionesSingleGO = PanelGrupos(listaSingle, "PanelesOpcionesSingle", true, c);
    c->panelesSingle = &single->gameObject();

    // Device: bots and options, then Play.
    engine::RectTransform* device = Widgets::Caja("PanelesDevice", lienzo, derechaAncha);
    Adaptar(device, derechaAncha, derechaEstrecha);
    // The bottom margin leaves room for PLAY. The panel itself ends 30 above the screen's edge, so
    // the list stops at 30 + 180 = 210, over the button's top at 45 + 150 = 195.
    Transform& ajustes = Desplazable(device->transform(), "Ajustes", Ancla::Region({0, 0}, {1, 1}, 0, 0, 0, 180),
                                     Ancla::Region({0, 0}, {1, 1}, 0, 0, 0, 180));
    engine::RectTransform* bots = Widgets::Caja("PanelBots", ajustes, Ancla::Fila(1, kAltoGrupo));
    Widgets::Texto("Titulo", bots->transform(), Ancla::Fila(1, 50), "Bots (computer players)", Estilo::kNormal,
                   engine::TextAlign::UpperLeft, Estilo::kTextoSuave);
    // The row starts 60 below the top, under the title of 50, and its buttons of 110 fit in the
    // 140 that remain.
    engine::RectTransform* filaBots = Widgets::Caja("ContenedorBots", bots->transform(), Ancla::Region({0, 0}, {1, 1}, 0, 0, 60, 0));
    auto* rejillaBots = filaBots->gameObject().AddComponent<RejillaCentrada>();
    rejillaBots->anchoMinimo = 110;
    rejillaBots->anchoMaximo = 150;
    rejillaBots->altoFijo = 110;
    rejillaBots->spacing = {18, 12};
    c->panelBots = &bots->gameObject();
    c->contenedorBots = &filaBots->gameObject();
    c->plantillaBot = PlantillaNumero("Bot", Estilo::kGrande);
    c->panelesOpcionesGO = PanelGrupos(ajustes, "PanelesOpciones", false, c);
    // Part of the same stack as the bots and the groups, so when it is shown it takes its turn in
    // the list and needs no position of its own.
    engine::Text* sinOpciones = Widgets::Texto("SinOpciones", ajustes, Ancla::Fila(1, 160), "This game has no options:\njust press PLAY.",
                                               Estilo::kNormal, engine::TextAlign::MiddleCenter, Estilo::kTextoSuave);
    sinOpciones->gameObject().SetActive(false);
    c->txtSinOpcionesGO = &sinOpciones->gameObject();
    c->panelesDevice = &device->gameObject();

    // A child of the canvas and not of PanelesDevice, so hiding that panel does not hide PLAY; the
    // controller has botonPlay to switch it separately.
    engine::Button* jugar = Widgets::Boton("BotonPlay", lienzo, Ancla::Punto({1, 0}, {-60, 45}, {520, 150}), "PLAY",
                                           Estilo::kJugar, "\xE2\x96\xB6", 72);
    jugar->onClick.AddListener(c, &ControladorOpcionesJuego::ClickPlay);
    c->botonPlay = &jugar->gameObject();

    // As the screen stands before a mode fills it (and stays for Wifi): the Device side with Play.
    single->gameObject().SetActive(false);
    infoSingle->gameObject().SetActive(false);
    bots->gameObject().SetActive(false);

    EscenaMenu::AgregarNavegacion();
}

}  // namespace shell
