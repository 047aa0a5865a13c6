// The navigation overlay of the menu screens: which of exit, home and back each screen offers, where
// back leads however the screen was reached, and the exit that ends the program.
#include <gtest/gtest.h>

#include "shell/menus/MenuPrincipal.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::MenuPrincipal;

namespace {
// Walks the menu screens through their navigation overlay and checks which buttons it offers and
// where they lead. Each test starts the program, opens screens, and presses the buttons of the
// overlay that Menu() finds in the current scene. Back depends on the screen shown and not on the
// path taken to it: the options lead to the game list, and the list to the start.
class MenuPrincipalTest : public shell_test::ShellFixture {
protected:
    // Looked up on each call, because a change of scene replaces the overlay and a kept reference
    // would dangle. The scene must contain one.
    MenuPrincipal& Menu() { return *Engine::FindObjectOfType<MenuPrincipal>(); }
};
}  // namespace

TEST_F(MenuPrincipalTest, EachScreenShowsItsButtons) {
    struct Caso {
        const char* escena;
        // `atras` is the back button inside the opened panel; `atrasFuera` is the one that can be
        // pressed without opening it.
        bool salir, inicio, atras, atrasFuera;
    } casos[] = {
        {"Inicio", true, false, false, false},
        {"Juegos", false, true, false, true},
        {"OpcionesJuego", false, true, true, true},
    };
    Arrancar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escena);
        Abrir(c.escena);
        MenuPrincipal& menu = Menu();
        EXPECT_TRUE(Visible(menu.abrirGO));
        EXPECT_FALSE(Visible(menu.panelMenuPrincipalGO));
        Tocar(menu.abrirGO.Get());
        EXPECT_FALSE(Visible(menu.abrirGO));
        EXPECT_TRUE(Visible(menu.panelMenuPrincipalGO));
        EXPECT_EQ(Visible(menu.botonSalirGO), c.salir);
        EXPECT_EQ(Visible(menu.botonInicioGO), c.inicio);
        EXPECT_EQ(Visible(menu.botonAtrasGO), c.atras);
        EXPECT_EQ(Visible(menu.botonAtrasFueraGO), c.atrasFuera);
        Tocar("CanvasNavegacion/MenuPrincipal/PanelMenuPrincipal/Tarjeta/BotonCerrar");
        EXPECT_TRUE(Visible(menu.abrirGO));
        EXPECT_FALSE(Visible(menu.panelMenuPrincipalGO));
    }
}

TEST_F(MenuPrincipalTest, BackLeadsOneScreenUpHoweverTheScreenWasReached) {
    VariablesGlobales& g = Arrancar();
    // The start screen has nothing above it, so its back target is empty.
    EXPECT_TRUE(g.escenaAtras.empty());
    Abrir("Juegos");
    Tocar(Menu().botonAtrasFueraGO.Get());
    EXPECT_EQ(Escena(), "Inicio");

    // The options screen reached from an end menu's new-game button.
    AbrirJuego("G002_Flotadores", 2, TipoJugar::device, 2);
    shell::MenuJuegos::Actual()->ClickBotonOpcionesJuego();
    StepFrames(2);
    ASSERT_EQ(Escena(), "OpcionesJuego");
    Tocar(Menu().botonAtrasFueraGO.Get());
    EXPECT_EQ(Escena(), "Juegos");

    Abrir("OpcionesJuego");
    Tocar(Menu().abrirGO.Get());
    Tocar(Menu().botonAtrasGO.Get());
    EXPECT_EQ(Escena(), "Juegos");
    // Straight away, in the new screen's first frame.
    Tocar(Menu().abrirGO.Get());
    Tocar(Menu().botonInicioGO.Get());
    EXPECT_EQ(Escena(), "Inicio");
}

TEST_F(MenuPrincipalTest, ExitEndsTheProgram) {
    Arrancar();
    Tocar(Menu().abrirGO.Get());
    // Opening the panel alone must not end anything; only the exit button does.
    EXPECT_FALSE(SceneManager::quitRequested());
    Tocar(Menu().botonSalirGO.Get());
    EXPECT_TRUE(SceneManager::quitRequested());
}

TEST_F(MenuPrincipalTest, BackWithNowhereToGoStays) {
    Arrancar();
    // Called directly, as the start screen shows no back button to touch. The empty target is
    // logged and the scene stays.
    Menu().ClickBotonAtrasFuera();
    StepFrames(1);
    EXPECT_EQ(Escena(), "Inicio");
    EXPECT_TRUE(log.Contains("no screen to go back to"));
}
