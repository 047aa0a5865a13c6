/*
 * Builds the menu overlay in code and turns its taps into scene changes. Agregar creates the
 * widget tree, binds each button to a handler and keeps the objects that are later shown or
 * hidden. MostrarSegunEscena then chooses the visible buttons from the active scene's name, once
 * at the end of the build and again in Start. After that the menu button and the panel swap
 * places, one shown while the other is hidden. Going back depends on escenaAtras in the global
 * state, which is only read here.
 */
#include "shell/menus/MenuPrincipal.h"

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "shell/ui/Widgets.h"

namespace shell {
namespace {
// Which buttons a screen shows. MostrarSegunEscena fills it by position, so the order of these
// fields must match the value lists there.
struct Visibles {
    bool salir, inicio, atras, atrasFuera;
};
}  // namespace

// The component is added to the root before any widget is made, because every listener below is
// bound to its pointer.
MenuPrincipal* MenuPrincipal::Agregar(engine::Transform& lienzo) {
    // Paired with EndBuild at the end of the method, so a return added in between must close the
    // build too.
    engine::Engine::BeginBuild();
    engine::RectTransform* raiz = Widgets::Caja("MenuPrincipal", lienzo, Ancla::Llenar());
    auto* menu = raiz->gameObject().AddComponent<MenuPrincipal>();
    engine::Transform& t = raiz->transform();

    engine::Button* atrasFuera = Widgets::Boton("BotonAtrasFuera", t, Ancla::Punto({0, 1}, {30, -30}, {250, 110}), "BACK",
                                                Estilo::kNeutro, "\xE2\xAC\x85", Estilo::kNormal);
    atrasFuera->onClick.AddListener(menu, &MenuPrincipal::ClickBotonAtrasFuera);
    menu->botonAtrasFueraGO = &atrasFuera->gameObject();

    engine::Button* abrir = Widgets::Boton("BotonMenu", t, Ancla::Punto({1, 1}, {-30, -30}, {110, 110}), "",
                                           Estilo::kNeutro, "", Estilo::kNormal);
    // The button has neither text nor icon, so three white bars draw its symbol. They are 10 high
    // with centres 24 apart, which leaves gaps of 14.
    for (float y : {-24.f, 0.f, 24.f}) {
        engine::Image* raya = Widgets::Panel("Raya", abrir->transform(), Ancla::Centro({0, y}, {60, 10}),
                                             engine::Color::white(), 0.5f);
        // The bars take no taps themselves, so they don't get in the way of the button they lie
        // on.
        raya->raycastTarget = false;
    }
    abrir->onClick.AddListener(menu, &MenuPrincipal::ClickAbrir);
    menu->abrirGO = &abrir->gameObject();

    // The open panel: a veil that closes it when tapped, and a card of buttons under the menu button.
    engine::Image* velo = Widgets::Panel("PanelMenuPrincipal", t, Ancla::Llenar(), engine::Color{0, 0, 0, 0.45f}, 0);
    velo->gameObject().AddComponent<engine::Button>()->onClick.AddListener(menu, &MenuPrincipal::ClickCerrar);
    menu->panelMenuPrincipalGO = &velo->gameObject();
    // The card has the same corner and offset as the menu button, which is hidden while the card
    // is open. Its height is set for four buttons.
    engine::Image* tarjeta = Widgets::Panel("Tarjeta", velo->transform(), Ancla::Punto({1, 1}, {-30, -30}, {430, 520}),
                                            Estilo::kPanel, 0.08f);
    engine::Transform& tt = tarjeta->transform();
    // Makes one button of the card and returns its object, so the caller can keep those that vary
    // by screen. CLOSE is always shown, so its result is dropped. The y values step by 120, a
    // height of 100 plus a gap of 20; a fifth button at -504 would not fit in the card's 520.
    auto boton = [&](const char* nombre, float y, const char* texto, engine::Color color, const char* icono,
                     void (MenuPrincipal::*accion)()) {
        engine::Button* b = Widgets::Boton(nombre, tt, Ancla::Punto({0.5f, 1}, {0, y}, {370, 100}), texto, color, icono);
        b->onClick.AddListener(menu, accion);
        return &b->gameObject();
    };
    boton("BotonCerrar", -24, "CLOSE", Estilo::kNeutro, "\xE2\x9C\x96", &MenuPrincipal::ClickCerrar);
    menu->botonInicioGO = boton("BotonInicio", -144, "HOME", Estilo::kNeutro, "\xF0\x9F\x8F\xA0", &MenuPrincipal::ClickBotonInicio);
    menu->botonAtrasGO = boton("BotonAtras", -264, "BACK", Estilo::kNeutro, "\xE2\xAC\x85", &MenuPrincipal::ClickBotonAtras);
    menu->botonSalirGO = boton("BotonSalir", -384, "EXIT", Estilo::kPeligro, "\xF0\x9F\x9A\xAA", &MenuPrincipal::ClickBotonSalir);
    // Built as it starts, so a tap in the scene's first frame meets the screen as it will look.
    menu->MostrarSegunEscena();
    engine::Engine::EndBuild();
    return menu;
}

void MenuPrincipal::Start() { MostrarSegunEscena(); }

void MenuPrincipal::MostrarSegunEscena() {
    Widgets::Mostrar(abrirGO.Get(), true);
    Widgets::Mostrar(panelMenuPrincipalGO.Get(), false);
    const std::string escena = engine::SceneManager::GetActiveSceneName();
    Visibles v{};
    // The names are compared exactly, so a renamed scene falls through to the return. For example
    // "Juegos" gives {false, true, false, true}: HOME inside the panel, BACK outside it, no EXIT.
    if (escena == "Inicio") v = {true, false, false, false};
    else if (escena == "Juegos") v = {false, true, false, true};
    else if (escena == "OpcionesJuego") v = {false, true, true, true};
    else return;  // any other screen keeps the buttons as it built them
    Widgets::Mostrar(botonSalirGO.Get(), v.salir);
    Widgets::Mostrar(botonInicioGO.Get(), v.inicio);
    Widgets::Mostrar(botonAtrasGO.Get(), v.atras);
    Widgets::Mostrar(botonAtrasFueraGO.Get(), v.atrasFuera);
}

void MenuPrincipal::ClickAbrir() {
    Widgets::Mostrar(abrirGO.Get(), false);
    Widgets::Mostrar(panelMenuPrincipalGO.Get(), true);
}

// Reached from both the veil and the CLOSE button; it undoes ClickAbrir.
void MenuPrincipal::ClickCerrar() {
    Widgets::Mostrar(abrirGO.Get(), true);
    Widgets::Mostrar(panelMenuPrincipalGO.Get(), false);
}

void MenuPrincipal::ClickBotonSalir() { engine::SceneManager::Quit(); }

void MenuPrincipal::ClickBotonInicio() { engine::SceneManager::LoadScene("Inicio"); }

void MenuPrincipal::ClickBotonAtras() { IrAtras(); }
void MenuPrincipal::ClickBotonAtrasFuera() { IrAtras(); }

// Shared by both back buttons. There is one remembered scene name, not a stack; with no global
// state or an empty name it logs a warning and stays on the screen.
void MenuPrincipal::IrAtras() {
    const VariablesGlobales* globales = VariablesGlobales::instance.Get();
    if (!globales || globales->escenaAtras.empty()) {
        engine::Log::Warning("MenuPrincipal: no screen to go back to");
        return;
    }
    engine::SceneManager::LoadScene(globales->escenaAtras);
}

}  // namespace shell
