// The end of a Device game: the standings rows and the tournament table, the staged reveal in real
// time while game time stands still, the pause menu, and the ways out of the scene.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Time.h"
#include "shell/screens/JuegoAlAzar.h"
#include "tests/shell/support/ShellFixture.h"

using namespace engine;
using shell::MenuJuegos;

namespace {
// Ends Device games in the opened scene and checks what the menu shows and where its buttons lead.
// Terminar puts the final standings into the shared VariablesGlobales and opens the end menu;
// Filas then reads the rows under a panel back as plain values. The tournament points outlive a
// scene reload, so one test can add up several games. Opening the menu stops game time, so the
// waits count real seconds, and tests that leave through the navigation buttons first wait out
// their two-second reveal.
class MenuJuegosDeviceTest : public shell_test::ShellFixture {
protected:
    // A Device game of game 2 for `jugadores` players, ended with these (player, score) rows.
    MenuJuegos& Terminar(std::vector<ElementoPosicion> filas, int jugadores = 4, bool oculta = false) {
        // A scene that is already open is kept, so a call after a replay goes on with the same
        // tournament. In that case `jugadores` has no effect: the count in the globals stands.
        if (!VariablesGlobales::instance || Escena() != "G002_Flotadores") AbrirJuego("G002_Flotadores", 2, TipoJugar::device, jugadores);
        // Indexed by the game's id, 2, as passed to AbrirJuego. The rows have to be in place
        // before the menu is opened, since it builds its tables from them.
        Posiciones& p = VariablesGlobales::instance->posicionesFinales[2];
        p.listaPosiciones = std::move(filas);
        p.puntuacionOculta = oculta;
        MenuJuegos& menu = *MenuJuegos::Actual();
        menu.AbrirMenuJuegoFinJuego();
        return menu;
    }
    // One table row as the player sees it. `ganancia` stays empty when the row has no fourth cell.
    struct Fila {
        std::string puesto, jugador, puntos, ganancia;
        Color color;
        bool puntosVisibles;
    };
    // Reads each child of `padre` as a row whose cells stand in the order place, player, score,
    // gain. The player cell must carry an Image, because its colour is read from there.
    static std::vector<Fila> Filas(const Ref<GameObject>& padre) {
        std::vector<Fila> filas;
        for (GameObject* fila : Hijos(padre.Get())) {
            auto celda = [fila](int i) { return fila->transform().GetChild(i) ? &fila->transform().GetChild(i)->gameObject() : nullptr; };
            Fila f;
            f.puesto = TextoDe(celda(0));
            f.jugador = TextoDe(celda(1));
            f.color = celda(1)->GetComponent<Image>()->color;
            f.puntos = TextoDe(celda(2));
            // Reads the cell's own flag, so a hidden score column is recognised even while the
            // panel above it is not on screen yet.
            f.puntosVisibles = celda(2)->activeSelf();
            f.ganancia = celda(3) ? TextoDe(celda(3)) : "";
            filas.push_back(f);
        }
        return filas;
    }
};
}  // namespace

TEST_F(MenuJuegosDeviceTest, StandingsRowsShowPlaceColourNumberAndScore) {
    // Players count from 0 in the data and from 1 on screen, so player 2 shows as "3". The place
    // comes from the order of the rows.
    MenuJuegos& menu = Terminar({{2, 7.5f}, {0, 3}, {1, -1}});
    const auto filas = Filas(menu.posicionesGO);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].puesto, "1.");
    EXPECT_EQ(filas[0].jugador, "3");
    EXPECT_EQ(filas[0].puntos, "7.5");
    EXPECT_EQ(filas[0].color, Color::FromBytes(9, 171, 12));
    EXPECT_EQ(filas[1].puntos, "3");
    // An eliminated player's -1 prints as it is.
    EXPECT_EQ(filas[2].puesto, "3.");
    EXPECT_EQ(filas[2].puntos, "-1");
    EXPECT_EQ(filas[2].color, Color::FromBytes(5, 99, 200));
    EXPECT_TRUE(Visible(menu.panelPosicionesGO));
    EXPECT_TRUE(Visible(menu.panelTorneoGO));
}

TEST_F(MenuJuegosDeviceTest, PlayersSixToFifteenShowInGrey) {
    // The numbers sit on both sides of the edge: index 5 still has a colour of its own, while 6
    // and 15 are grey.
    MenuJuegos& menu = Terminar({{15, 1}, {6, 2}, {5, 3}}, 16);
    const auto filas = Filas(menu.posicionesGO);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(filas[0].jugador, "16");
    EXPECT_EQ(filas[1].color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(filas[2].color, Color::FromBytes(2, 197, 212));
    // The tournament table lists all sixteen, the greys among them.
    const auto torneo = Filas(menu.posicionesTorneoGO);
    // Only three players have a result, yet the table has sixteen rows: its length follows the
    // player count, not the standings.
    ASSERT_EQ(torneo.size(), 16u);
    EXPECT_EQ(torneo[0].jugador, "16");
    EXPECT_EQ(torneo[0].color, Color(0.5f, 0.5f, 0.5f, 1));
    // A place earns as many points as there are result rows from it downwards: first of three gets
    // 3, last gets 1.
    EXPECT_EQ(torneo[0].ganancia, "+3");
}

TEST_F(MenuJuegosDeviceTest, HiddenScoreHidesOnlyTheStandingsScoreColumn) {
    MenuJuegos& menu = Terminar({{1, 9}, {0, 4}}, 2, /*oculta=*/true);
    for (const auto& f : Filas(menu.posicionesGO)) EXPECT_FALSE(f.puntosVisibles);
    const auto torneo = Filas(menu.posicionesTorneoGO);
    ASSERT_EQ(torneo.size(), 2u);
    // Only the score of this game is secret. The tournament total still shows, and with two rows
    // the places bring 2 and 1.
    EXPECT_TRUE(torneo[0].puntosVisibles);
    EXPECT_EQ(torneo[0].puntos, "2");
    EXPECT_EQ(torneo[0].ganancia, "+2");
    EXPECT_EQ(torneo[1].ganancia, "+1");
}

TEST_F(MenuJuegosDeviceTest, SameCountKeepsAddingAndANewCountStartsAFreshTournament) {
    Terminar({{0, 5}, {1, 1}}, 2);
    // Just past the two real seconds after which the navigation buttons appear.
    StepSeconds(2.1f);
    Tocar("MenuJuegos/Contenedor/PanelMenuNavegacion/BotonReplay");
    StepFrames(1);
    MenuJuegos& segunda = Terminar({{0, 5}, {1, 1}}, 2);
    auto torneo = Filas(segunda.posicionesTorneoGO);
    ASSERT_EQ(torneo.size(), 2u);
    // 2 points for the first win plus 2 for the second.
    EXPECT_EQ(torneo[0].puntos, "4");

    // Three players now: the table starts again from nothing.
    VariablesGlobales::instance->numeroJugadores = 3;
    StepSeconds(2.1f);
    Tocar("MenuJuegos/Contenedor/PanelMenuNavegacion/BotonReplay");
    StepFrames(1);
    // The replayed scene is still open, so the count set in the globals above is the one in force.
    // The places now bring 3, 2 and 1, with nothing left of the earlier 4 points.
    MenuJuegos& tercera = Terminar({{2, 5}, {1, 3}, {0, 1}}, 3);
    torneo = Filas(tercera.posicionesTorneoGO);
    ASSERT_EQ(torneo.size(), 3u);
    EXPECT_EQ(torneo[0].jugador, "3");
    EXPECT_EQ(torneo[0].puntos, "3");
    EXPECT_EQ(torneo[2].puntos, "1");
}

TEST_F(MenuJuegosDeviceTest, NavigationFollowsAfterTwoRealSecondsWhileGameTimeStandsStill) {
    AbrirJuego("G002_Flotadores", 2, TipoJugar::device, 2);
    // Lets the game clock run first, so the value noted next belongs to a game in progress.
    StepSeconds(1);
    const float tiempoDeJuego = Time::time();
    MenuJuegos& menu = Terminar({{0, 1}, {1, 0}}, 2);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(Visible(menu.panelContenedorGO));
    EXPECT_FALSE(Visible(menu.panelMenuNavegacionGO));
    // 1.9 and then 0.2 more seconds bracket the two-second mark: still hidden before it, shown
    // after it.
    StepSeconds(1.9f);
    EXPECT_FALSE(Visible(menu.panelMenuNavegacionGO));
    StepSeconds(0.2f);
    EXPECT_TRUE(Visible(menu.panelMenuNavegacionGO));
    EXPECT_TRUE(Visible(menu.botonAtrasGO));
    EXPECT_TRUE(Visible(menu.botonRandomGO));
    // The close button resumes a paused game, and an ended game has nothing to resume.
    EXPECT_FALSE(Visible(menu.botonCerrarGO));
    EXPECT_FLOAT_EQ(Time::time(), tiempoDeJuego);
}

TEST_F(MenuJuegosDeviceTest, PauseFreezesTimeAndResumeBringsItBack) {
    AbrirJuego("G002_Flotadores", 2, TipoJugar::device, 2);
    MenuJuegos& menu = *MenuJuegos::Actual();
    EXPECT_TRUE(Visible("MenuJuegos/BotonPausa"));
    Tocar("MenuJuegos/BotonPausa");
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(Visible(menu.botonCerrarGO));
    // Unlike at the end of a game, the navigation is there at once, without the two-second wait.
    EXPECT_TRUE(Visible(menu.panelMenuNavegacionGO));
    EXPECT_FALSE(Visible(menu.panelPosicionesGO));
    EXPECT_FALSE(Visible("MenuJuegos/BotonPausa"));
    const float congelado = Time::time();
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Time::time(), congelado);
    Tocar(menu.botonCerrarGO.Get());
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(Visible(menu.panelContenedorGO));
    StepSeconds(1);
    // Asks for a little less than the full second stepped, so the check does not hang on exact
    // frame lengths.
    EXPECT_GT(Time::time(), congelado + 0.9f);
}

TEST_F(MenuJuegosDeviceTest, LeavingButtonsRunTimeAgainAndLoadTheirScene) {
    struct Caso {
        const char* boton;
        const char* escena;
    } casos[] = {
        {"MenuJuegos/Contenedor/PanelMenuNavegacion/BotonReplay", "G002_Flotadores"},
        {"MenuJuegos/Contenedor/PanelMenuNavegacion/BotonAtras", "OpcionesJuego"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.boton);
        Terminar({{0, 1}, {1, 0}}, 2);
        StepSeconds(2.1f);
        Tocar(caso.boton);
        EXPECT_EQ(Escena(), caso.escena);
        EXPECT_EQ(Time::timeScale(), 1.f);
        // Replay has reloaded this scene but back has left it; opening it here gives the next
        // round the same start, and Terminar then skips AbrirJuego.
        Abrir("G002_Flotadores");
    }
}

TEST_F(MenuJuegosDeviceTest, RandomPicksABuiltGameOfTheModesListAndOpensTheOptions) {
    // Any built game for two players may come, the one just played included.
    VariablesGlobales& g = AbrirJuego("G002_Flotadores", 2, TipoJugar::device, 2);
    std::set<int> vistos, construidos;
    for (const Juego* juego : shell::JuegoAlAzar::Construidos(g.juegos->JuegosActivados(2)))
        construidos.insert(juego->juegoID);
    // The draw is random and the last check compares whole sets, so eighty rounds have to be
    // enough to meet every built game at least once. A much longer list of games would need more
    // rounds.
    for (int i = 0; i < 80; ++i) {
        // The end menu was not opened in this test, so its navigation panel has not been revealed
        // when the button is pressed.
        Pulsar(MenuJuegos::Actual()->botonRandomGO.Get());
        StepFrames(1);
        ASSERT_EQ(Escena(), "OpcionesJuego");
        const Juego& elegido = g.juegos->Juego(g.juegoID);
        EXPECT_TRUE(elegido.activado && elegido.minJugadores <= 2 && 2 <= elegido.maxJugadores) << g.juegoID;
        EXPECT_TRUE(SceneManager::IsRegistered(elegido.escenaJuego)) << g.juegoID;
        vistos.insert(g.juegoID);
        Abrir("G002_Flotadores");
    }
    // Works both ways: a game outside the list fails, and so does a listed game that never came
    // up.
    EXPECT_EQ(vistos, construidos);
}

TEST_F(MenuJuegosDeviceTest, AMissingSceneKeepsTheMenuUp) {
    MenuJuegos& menu = Terminar({{0, 1}, {1, 0}}, 2);
    SceneManager::ClearRegistry();
    // Emptied here so that the scene name found below can only come from the failed load.
    log.Clear();
    menu.ClickBotonOpcionesJuego();
    StepFrames(1);
    EXPECT_EQ(Escena(), "G002_Flotadores");
    // Time may not run again while the menu is still up, so a failed load has to leave it stopped.
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(log.Contains("OpcionesJuego"));
    // The registry is reached through static calls and does not belong to this test object, so its
    // scenes are put back.
    RegistrarEscenas();
}
