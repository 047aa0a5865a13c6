// The start screen "Inicio": the three modes as big cards, the player-count choice, help, sharing,
// the shop and the maker's pages.
#include <string>

#include "platform/core/Engine.h"
#include "shell/screens/ControladorInicio.h"
#include "shell/screens/EscenaMenu.h"
#include "shell/screens/EscenasMenu.h"
#include "shell/screens/Tienda.h"
#include "shell/ui/DisposicionAdaptable.h"
#include "shell/ui/RejillaCentrada.h"
#include "shell/ui/Widgets.h"
#include "platform/services/Settings.h"

namespace shell {
namespace {
using engine::Color;
using engine::Transform;

struct Modo {
    const char* nombre;
    const char* titulo;
    const char* descripcion;
    const char* emoji;
    Ancla ancha;
    Ancla estrecha;
};

// A mode card: emoji, title, a line saying what it is, and the count of its games.
engine::Button* TarjetaModo(Transform& lienzo, const Modo& modo, engine::Text*& textoJuegos) {
    // The caption is left empty because the card brings its own title, description and count as
    // children.
    engine::Button* boton = Widgets::Boton(modo.nombre, lienzo, modo.ancha, "", Estilo::kNeutro);
    engine::RectTransform* rt = boton->GetComponent<engine::RectTransform>();
    DisposicionAdaptable::Agregar(*rt, modo.ancha, modo.estrecha);
    // Replaces the picture the button came with; its colour is left as Widgets::Boton set it.
    boton->gameObject().GetComponent<engine::Image>()->sprite = engine::Sprite::RoundedRectangle({1, 1}, 0.1f);
    Transform& t = boton->transform();
    // Wide cards stack their contents; the short cards of a narrow screen put the picture on the left.
    auto parte = [](engine::Component* elemento, const Ancla& ancha, const Ancla& estrecha) {
        // Works for texts and images alike, because it looks up the RectTransform beside the
        // component. The element must have one, since the result is dereferenced at once.
        DisposicionAdaptable::Agregar(*elemento->GetComponent<engine::RectTransform>(), ancha, estrecha);
    };
    // On wide screens both x anchors are 0.5, so the width comes from the negative margins alone:
    // 100 to each side of the middle, 200 in total. The wide anchor is passed twice, once to
    // create the element and once to register it, and the two must agree.
    parte(Widgets::Emoji("Dibujo", t, Ancla::Region({0.5f, 0.6f}, {0.5f, 0.95f}, -100, -100, 0, 0), modo.emoji),
          Ancla::Region({0.5f, 0.6f}, {0.5f, 0.95f}, -100, -100, 0, 0), Ancla::Region({0.03f, 0.15f}, {0.3f, 0.85f}));
    parte(Widgets::Texto("Titulo", t, Ancla::Region({0, 0.42f}, {1, 0.6f}), modo.titulo, 70),
          Ancla::Region({0, 0.42f}, {1, 0.6f}), Ancla::Region({0.32f, 0.6f}, {1, 0.9f}));
    parte(Widgets::Texto("Descripcion", t, Ancla::Region({0, 0.27f}, {1, 0.42f}, 10, 10, 0, 0), modo.descripcion, 34),
          Ancla::Region({0, 0.27f}, {1, 0.42f}, 10, 10, 0, 0), Ancla::Region({0.32f, 0.4f}, {1, 0.6f}, 0, 10, 0, 0));
    engine::Image* pastilla = Widgets::Panel("Juegos", t, Ancla::Region({0.22f, 0.06f}, {0.78f, 0.24f}),
                                             Color{0, 0, 0, 0.3f}, 0.5f);
    // Only the pill gets two anchors; the count inside fills it and follows it.
    parte(pastilla, Ancla::Region({0.22f, 0.06f}, {0.78f, 0.24f}), Ancla::Region({0.42f, 0.1f}, {0.9f, 0.34f}));
    // The pill lies over the card, so it is taken out of pointer hits and a tap on it counts for
    // the card's button.
    pastilla->raycastTarget = false;
    // Starts empty and goes back through the reference parameter, so that the caller can hand it
    // to the controller.
    textoJuegos = Widgets::Texto("Texto", pastilla->transform(), Ancla::Llenar(), "", Estilo::kNormal);
    return boton;
}

// A modal card over a veil, sized for wide screens and filling most of a narrow one.
engine::Image* Modal(Transform& lienzo, const std::string& nombre, engine::Vector2 tamano, engine::Image*& tarjeta) {
    engine::Image* velo = Widgets::Panel(nombre, lienzo, Ancla::Llenar(), Estilo::kVelo, 0);
    tarjeta = Widgets::Panel("Tarjeta", velo->transform(), Ancla::Centro({0, 0}, tamano), Estilo::kPanel, 0.06f);
    // The wide card has a fixed size in canvas units. The narrow one is proportional instead: 0.96
    // - 0.04 = 92% of the width and 0.78 - 0.22 = 56% of the height.
    DisposicionAdaptable::Agregar(*tarjeta->GetComponent<engine::RectTransform>(), Ancla::Centro({0, 0}, tamano),
                                  Ancla::Region({0.04f, 0.22f}, {0.96f, 0.78f}));
    // The veil is returned because it is the card's parent: switching it on or off takes the card
    // along.
    return velo;
}

// The handler comes as a pointer to member, so both modals share this button and differ only in
// what closing calls.
engine::Button* BotonCerrar(Transform& tarjeta, ControladorInicio* controlador, void (ControladorInicio::*accion)()) {
    engine::Button* cerrar = Widgets::Boton("BotonCerrar", tarjeta, Ancla::Punto({1, 1}, {-20, -20}, {100, 100}), "",
                                            Estilo::kNeutro, "", Estilo::kNormal);
    Widgets::Texto("X", cerrar->transform(), Ancla::Llenar(), "\xE2\x9C\x95", 60);
    cerrar->onClick.AddListener(controlador, accion);
    return cerrar;
}

void PanelDevice(Transform& lienzo, ControladorInicio* controlador) {
    engine::Image* tarjeta = nullptr;
    engine::Image* velo = Modal(lienzo, "PanelDevice", {1400, 820}, tarjeta);
    Transform& t = tarjeta->transform();
    // The side margin of 130 keeps the title clear of the close button, which takes 20 + 100 = 120
    // from the right edge.
    Widgets::Texto("Titulo", t, Ancla::Fila(1, 110, 0, 1, 130), "How many players?", Estilo::kGrande);
    BotonCerrar(t, controlador, &ControladorInicio::ClickCerrarDevice);

    // Builds one centred row of number buttons and returns the transform to parent them to. It
    // captures the card by reference, so it must not outlive this function.
    auto fila = [&](const char* nombre, Ancla ancla, float lado, float alto) {
        engine::RectTransform* caja = Widgets::Caja(nombre, t, ancla);
        auto* rejilla = caja->gameObject().AddComponent<RejillaCentrada>();
        rejilla->anchoMinimo = lado;
        // Cells may widen by a fifth to fill the row: 200 up to 240 for the big buttons, 104 up to
        // 124.8 for the small ones.
        rejilla->anchoMaximo = lado * 1.2f;
        rejilla->altoFijo = alto;
        rejilla->spacing = {20, 18};
        rejilla->centrarVertical = true;
        return &caja->transform();
    };
    Transform* grandes = fila("Jugadores", Ancla::Region({0, 0.4f}, {1, 0.82f}, 40, 40, 0, 0), 200, 170);
    // Counts 2 to 6 here and 7 to 16 in the second loop cover the range without gap or overlap.
    // The DEVICE card promises \"2-16 players\" in its description, so a change of range has to
    // reach that text too.
    for (int n = 2; n <= 6; ++n) {
        engine::Button* b = Widgets::Boton(std::to_string(n), *grandes, Ancla::Centro({0, 0}, {200, 170}), "",
                                           Color::FromBytes(160, 3, 212));
        Widgets::Texto("Numero", b->transform(), Ancla::Region({0, 0.35f}, {1, 1}), std::to_string(n), 84);
        Widgets::Texto("Palabra", b->transform(), Ancla::Region({0, 0.05f}, {1, 0.38f}), "players", 30);
        // The listener holds a Ref instead of the raw pointer and checks it on the click, so a
        // click that comes after the controller is gone does nothing. The count is captured by
        // value, because the loop variable changes and then ends.
        b->onClick.AddListener([controlador = engine::Ref<ControladorInicio>(controlador), n](engine::Button&) {
            if (ControladorInicio* c = controlador.Get()) c->ClickNumeroJugadores(n);
        });
    }
    Widgets::Texto("Mas", t, Ancla::Region({0, 0.29f}, {1, 0.4f}), "More players: turn-based games, pass the phone",
                   Estilo::kPequeno, engine::TextAlign::MiddleCenter, Estilo::kTextoSuave);
    Transform* pequenos = fila("MasJugadores", Ancla::Region({0, 0.04f}, {1, 0.29f}, 40, 40, 0, 0), 104, 96);
    // These ten buttons are small, so the number is the button's own caption instead of two
    // separate texts.
    for (int n = 7; n <= 16; ++n) {
        engine::Button* b = Widgets::Boton(std::to_string(n), *pequenos, Ancla::Centro({0, 0}, {104, 96}),
                                           std::to_string(n), Estilo::kNeutro, "", 46);
        b->onClick.AddListener([controlador = engine::Ref<ControladorInicio>(controlador), n](engine::Button&) {
            if (ControladorInicio* c = controlador.Get()) c->ClickNumeroJugadores(n);
        });
    }
    velo->gameObject().SetActive(false);
    // The controller gets the veil and not the card, since hiding the card alone would leave the
    // screen covered.
    controlador->panelDevice = &velo->gameObject();
}

// Built like PanelDevice, hidden and handed to the controller. The HELP button is wired to
// ClickUnJugador, the close button to ClickCerrarUnJugador, and panelUnJugador holds this veil.
void PanelAyuda(Transform& lienzo, ControladorInicio* controlador) {
    engine::Image* tarjeta = nullptr;
    engine::Image* velo = Modal(lienzo, "PanelUnJugador", {1400, 820}, tarjeta);
    Transform& t = tarjeta->transform();
    Widgets::Texto("Titulo", t, Ancla::Fila(1, 110, 0, 1, 130), "How to play", Estilo::kGrande);
    BotonCerrar(t, controlador, &ControladorInicio::ClickCerrarUnJugador);
    // The top margin of 140 starts the text below the title, which is 110 tall. The leading spaces
    // indent the lines that belong to step 1.
    Widgets::Texto("Texto", t, Ancla::Region({0, 0}, {1, 1}, 60, 60, 140, 40),
                   "1. Pick a mode:\n"
                   "   SINGLE - you alone, level after level, against bots.\n"
                   "   DEVICE - friends share this screen, each at his\n"
                   "   own button in his colour around the edges.\n"
                   "   WIFI - the games for several phones.\n"
                   "2. Pick a game from the list (or RANDOM).\n"
                   "3. Pick a level, or the bots and options, and PLAY.",
                   38, engine::TextAlign::UpperLeft);
    velo->gameObject().SetActive(false);
    controlador->panelUnJugador = &velo->gameObject();
}
}  // namespace

void BuildInicioScene(engine::Scene&) {
    engine::Canvas* canvas = EscenaMenu::Preparar();
    Transform& lienzo = canvas->transform();
    // The controller comes before the widgets, because the listeners below need it as their target
    // and its fields receive the objects as they are built.
    auto* controlador = canvas->gameObject().AddComponent<ControladorInicio>();

    Widgets::Texto("Titulo", lienzo, Ancla::Fila(1, 150, 0, 1, 300), "ZUNTAVO", 120, engine::TextAlign::MiddleCenter,
                   Estilo::kDorado)
        ->GetComponent<engine::RectTransform>()
        ->anchoredPosition = {0, -40};
    // The position is set after creation and replaces the one from the anchor. The title starts 40
    // below the top and is 150 tall, so the motto follows at 40 + 150 = 190.
    Widgets::Texto("Lema", lienzo, Ancla::Fila(1, 60, 0, 1, 300), "Party games for one phone", 40,
                   engine::TextAlign::MiddleCenter, Estilo::kTextoSuave)
        ->GetComponent<engine::RectTransform>()
        ->anchoredPosition = {0, -190};

    // The order matters: the lines below use index 0 for Single, 1 for Device and 2 for Wifi. Wide
    // cards are columns 0.29 wide with gaps of 0.015; narrow ones are rows 0.22 tall with gaps of
    // 0.03, the first on top.
    const Modo modos[] = {
        {"BotonSingle", "SINGLE", "1 player, levels vs bots", "\xF0\x9F\x8E\xAE",
         Ancla::Region({0.05f, 0.26f}, {0.34f, 0.76f}), Ancla::Region({0.06f, 0.64f}, {0.94f, 0.86f})},
        {"BotonDevice", "DEVICE", "2-16 players, one phone", "\xF0\x9F\x91\xA5",
         Ancla::Region({0.355f, 0.26f}, {0.645f, 0.76f}), Ancla::Region({0.06f, 0.39f}, {0.94f, 0.61f})},
        {"BotonWifi", "WIFI", "Several phones", "\xF0\x9F\x93\xB6",
         Ancla::Region({0.66f, 0.26f}, {0.95f, 0.76f}), Ancla::Region({0.06f, 0.14f}, {0.94f, 0.36f})},
    };
    engine::Text* textos[3] = {};
    engine::Button* botones[3] = {};
    // TarjetaModo returns the button and writes the count text into the matching slot of textos. A
    // fourth mode would need both arrays and this bound enlarged.
    for (int i = 0; i < 3; ++i) botones[i] = TarjetaModo(lienzo, modos[i], textos[i]);
    botones[0]->onClick.AddListener(controlador, &ControladorInicio::ClickSingle);
    botones[1]->onClick.AddListener(controlador, &ControladorInicio::ClickDevice);
    botones[2]->onClick.AddListener(controlador, &ControladorInicio::ClickWifi);
    controlador->botonSingle = &botones[0]->gameObject();
    controlador->botonDevice = &botones[1]->gameObject();
    controlador->botonWifi = &botones[2]->gameObject();
    controlador->textSingle = textos[0];
    controlador->textDevice = textos[1];
    controlador->textWifi = textos[2];

    // The maker's pages, small and round above the bottom row.
    engine::RectTransform* redes = Widgets::Caja("RedesSociales", lienzo, Ancla::Fila(0, 84, 0, 1, 40));
    // Clears the bottom row, which reaches 34 + 110 = 144, by 16.
    redes->anchoredPosition = {0, 160};
    auto* rejillaRedes = redes->gameObject().AddComponent<RejillaCentrada>();
    // Equal minimum, maximum and height make the cells square, so the circle sprite set below is
    // not stretched into an ellipse.
    rejillaRedes->anchoMinimo = rejillaRedes->anchoMaximo = rejillaRedes->altoFijo = 84;
    rejillaRedes->spacing = {22, 0};
    struct Red {
        // Serves both as the object's name and as the key passed to ClickRedSocial, so renaming an
        // entry also changes what the controller receives.
        const char* nombre;
        const char* letra;
        Color color;
    };
    const Red listaRedes[] = {
        {"facebook", "f", Color::FromBytes(24, 119, 242)},       {"youtube", "\xE2\x96\xB6", Color::FromBytes(230, 0, 0)},
        {"instagram", "\xE2\x97\x8E", Color::FromBytes(193, 53, 132)}, {"twitter", "t", Color::FromBytes(29, 161, 242)},
        {"tiktok", "\xE2\x99\xAA", Color::FromBytes(10, 10, 10)},
    };
    for (const Red& red : listaRedes) {
        engine::Button* b = Widgets::Boton(red.nombre, redes->transform(), Ancla::Centro({0, 0}, {84, 84}), red.letra, red.color, "", 46);
        b->GetComponent<engine::Image>()->sprite = engine::Sprite::Shape(engine::ShapeKind::Circle);
        // The name is copied into a string that the listener owns, and the controller is held by
        // Ref as in the player-count buttons.
        b->onClick.AddListener([controlador = engine::Ref<ControladorInicio>(controlador), nombre = std::string(red.nombre)](engine::Button&) {
            if (ControladorInicio* c = controlador.Get()) c->ClickRedSocial(nombre);
        });
    }

    // Help, sharing, the shop and the maker's other app along the bottom.
    engine::RectTransform* barra = Widgets::Caja("Barra", lienzo, Ancla::Fila(0, 110, 0, 1, 40));
    barra->anchoredPosition = {0, 34};
    auto* rejillaBarra = barra->gameObject().AddComponent<RejillaCentrada>();
    // Four buttons need 4 * 220 + 3 * 24 = 952 at their narrowest and take 4 * 330 + 72 = 1392 at
    // their widest.
    rejillaBarra->anchoMinimo = 220;
    rejillaBarra->anchoMaximo = 330;
    rejillaBarra->altoFijo = 110;
    rejillaBarra->spacing = {24, 0};
    Transform& b = barra->transform();
    Widgets::Boton("BotonAyuda", b, Ancla::Centro({0, 0}, {300, 110}), "HELP", Estilo::kNeutro, "\xE2\x9D\x93")
        ->onClick.AddListener(controlador, &ControladorInicio::ClickUnJugador);
    Widgets::Boton("BotonShare", b, Ancla::Centro({0, 0}, {300, 110}), "SHARE", Estilo::kNeutro, "\xF0\x9F\x93\xB7")
        ->onClick.AddListener(controlador, &ControladorInicio::ClickShare);
    // Kept in a variable because its listener belongs to the shop, which is created at the end of
    // this function.
    engine::Button* botonTienda =
        Widgets::Boton("BotonTienda", b, Ancla::Centro({0, 0}, {300, 110}), "SHOP", Estilo::kNeutro, "\xF0\x9F\x9B\x8D");
    Widgets::Boton("BotonTarvelo", b, Ancla::Centro({0, 0}, {300, 110}), "MORE", Estilo::kNeutro, "\xF0\x9F\xA7\xAD")
        ->onClick.AddListener(controlador, &ControladorInicio::ClickTarvelo);

    // Shown only while a screenshot is taken: where to get the app.
    engine::Image* url = Widgets::Panel("PanelUrlGame", lienzo, Ancla::Fila(0, 150, 0.08f, 0.92f), Color{0, 0, 0, 0.8f}, 0.15f);
    // Sits over the bottom row, from 40 to 190 above the edge.
    url->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 40};
    // The address is read from the settings once, while the scene is built; a later change of the
    // setting does not reach this text.
    Widgets::Texto("Texto", url->transform(), Ancla::Llenar(10),
                   "Get Zuntavo: " + engine::Settings::Text(engine::Settings::kAppWebPage), Estilo::kNormal);
    url->gameObject().SetActive(false);
    controlador->panelUrlGame = &url->gameObject();

    PanelDevice(lienzo, controlador);
    PanelAyuda(lienzo, controlador);

    EscenaMenu::AgregarNavegacion();
    // The shop gets a canvas of its own with the modal order, apart from the menu's canvas.
    engine::Canvas* canvasTienda = engine::Canvas::Create("CanvasTienda", EscenaMenu::kOrdenModal);
    TiendaProductos::Tienda* tienda = TiendaProductos::Tienda::Agregar(canvasTienda->transform());
    botonTienda->onClick.AddListener(tienda, &TiendaProductos::Tienda::ClickAbrirTienda);
}

}  // namespace shell
