// The block puzzle: the tray's tables, placement by rounding, clearing, the room test, the target, the
// turns and both ends.
#include "games/puzzles/015_Bloques/G015_Bloques.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/state/VariablesGlobales.h"
#include "games/puzzles/015_Bloques/FormasPiezas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/puzzles/015_Bloques/BloquesFixture.h"

namespace N015_Bloques {
namespace {

using BloquesTest = BloquesFixture;

// Each table lists the 19 piece indices once and then repeats some of them, so a repeated index
// weighs more in a draw. Table 0 holds 28 entries, 9 of them repeats; tables 3 to 6 have no
// repeats; table 9 holds 40, with 21 repeats.
TEST(BloquesTablas, TheTenTablesWeighSmallPiecesEarlyAndLargeOnesLate) {
    const auto pesos = Spawner::CrearPesos();
    const size_t tamanos[10] = {28, 25, 22, 19, 19, 19, 19, 26, 33, 40};
    for (size_t t = 0; t < 10; ++t) {
        const std::vector<int>& lista = pesos[t].lista;
        ASSERT_EQ(lista.size(), tamanos[t]) << "table " << t;
        for (int i = 0; i < 19; ++i) EXPECT_EQ(lista[size_t(i)], i) << "each index once, in order";
        auto peso = [&](int i) { return std::count(lista.begin(), lista.end(), i); };
        // Index 0 appears 4, 3 and 2 times in tables 0, 1 and 2, then once from table 3 on.
        EXPECT_EQ(peso(0), t < 3 ? 4 - long(t) : 1);
        EXPECT_EQ(peso(7), peso(0));
        // Index 15 appears once up to table 6, then 2, 3 and 4 times in tables 7, 8 and 9.
        EXPECT_EQ(peso(15), t >= 7 ? long(t) - 5 : 1);
        // Index 1 gets no repeats in any table.
        EXPECT_EQ(peso(1), 1);
    }
}

TEST(BloquesTablas, EveryPieceFitsItsTraySlotAndOneIsASingleBlock) {
    int unitarias = 0;
    for (const auto& forma : FormasPiezas()) {
        int ancho = 0, alto = 0;
        for (const Celda& c : forma) {
            // Cells count from zero, so the extent is the largest coordinate plus one.
            ancho = std::max(ancho, c.x + 1);
            alto = std::max(alto, c.y + 1);
        }
        // A piece taller than the step between slots would overlap its neighbour. At the 0.7 scale
        // and 3.8 step the fixture's tray uses, five blocks take 3.5.
        EXPECT_LE(float(alto) * Spawner::kEscalaBandeja, Spawner::kSeparacion);
        unitarias += forma.size() == 1;
    }
    EXPECT_EQ(unitarias, 1);
    // Other tests put index 0 in the tray whenever they need a single block, so its place in the
    // list matters.
    EXPECT_EQ(FormasPiezas()[0].size(), 1u);
    // These indices are the large pieces, with five blocks or more, and the next line takes small
    // ones of at most four. Reordering the shapes would shift the weights onto the wrong pieces.
    for (int grande : {2, 6, 10, 15, 16, 17, 18}) EXPECT_GE(FormasPiezas()[size_t(grande)].size(), 5u);
    for (int pequena : {0, 3, 7}) EXPECT_LE(FormasPiezas()[size_t(pequena)].size(), 4u);
}

// In both levels checked the target is the level plus 9: 10 lines at level 1 and 59 at level 50.
// Blocks already laid go from none to 25.
TEST_F(BloquesTest, SingleLevelsSetTheTargetTheTableAndTheBlocksLaid) {
    G015_Bloques& primero = Single(1);
    EXPECT_EQ(primero.lineas, 10);
    EXPECT_EQ(primero.nivelJuego2, 1);
    EXPECT_EQ(Ocupadas(), 0);
    EXPECT_EQ(Bandeja().size(), 3u);
    EXPECT_EQ(primero.contadorA->text, "10/10");
    EXPECT_FALSE(primero.marcadorMultiple->gameObject().activeSelf());
    G015_Bloques& ultimo = Single(50);
    EXPECT_EQ(ultimo.lineas, 59);
    EXPECT_EQ(ultimo.nivelJuego2, 10);
    EXPECT_EQ(Ocupadas(), 25);
    EXPECT_EQ(Single(7).nivelJuego2, 2);
}

TEST_F(BloquesTest, APieceSnapsToTheNearestCellsOrGoesBackToItsTray) {
    Single(1);
    Group& pieza = *Bandeja()[0];
    // Position and scale are copied before the piece is picked up, because picking it up sets the
    // scale to 1 and releasing it moves it.
    const engine::Vector3 bandeja = pieza.transform().position();
    const engine::Vector3 escala = pieza.transform().localScale();
    // Partly outside the board: back to the tray at tray scale.
    pieza.Empezar({bandeja.x, bandeja.y});
    EXPECT_TRUE(pieza.seleccionado);
    EXPECT_EQ(pieza.transform().localScale().x, 1.f);
    pieza.Soltar({9.6f, 9.6f + 5.f});
    EXPECT_FALSE(pieza.seleccionado);
    EXPECT_EQ(pieza.transform().position().x, bandeja.x);
    EXPECT_EQ(pieza.transform().localScale(), escala);
    // Released between cells: rounded, halves to the even cell.
    pieza.Empezar({bandeja.x, bandeja.y});
    pieza.Soltar({2.5f, 3.4f});
    EXPECT_EQ(pieza.transform().position().x, 2.f);
    EXPECT_EQ(pieza.transform().position().y, 3.f);
    EXPECT_FALSE(pieza.enabled()) << "it stays as blocks on the board";
    EXPECT_TRUE(Playfield::grid[2][3]);
    // Of the two releases, only the one that landed on the board counts.
    EXPECT_EQ(Juego().piezasColocadas, 1);
}

// Piece 7 is a 2x2 square. At (3, 3) it would cover (4, 4), which is taken, so it goes back. At
// (5, 5) it covers up to (6, 6) and fits.
TEST_F(BloquesTest, APieceOnAFilledCellGoesBack) {
    Single(1);
    Ocupar(4, 4);
    Bandeja({7, 7, 7});
    Group& pieza = *Bandeja()[0];
    Arrastrar(pieza, {3, 3});
    EXPECT_TRUE(pieza.enabled());
    // The board's columns end at 9, so a larger x means the piece is back in the tray.
    EXPECT_GT(pieza.transform().position().x, 9.f);
    Arrastrar(pieza, {5, 5});
    EXPECT_FALSE(pieza.enabled());
    EXPECT_TRUE(Playfield::grid[6][6]);
}

TEST_F(BloquesTest, ARowAndAColumnAtTheirCrossingClearTogether) {
    G015_Bloques& juego = DeviceVacio(3);
    const int jugador = juego.jugadorActual;
    // Fills the bottom row and the left column except for their shared corner: 9 + 9 = 18 blocks,
    // and one more at (0, 0) completes both lines.
    for (int k = 1; k < 10; ++k) {
        Ocupar(k, 0);
        Ocupar(0, k);
    }
    Ocupar(5, 5);
    // The single block goes first to close the corner, and a square is left for the move that
    // clears nothing.
    Bandeja({0, 7, 7});
    Arrastrar(*Bandeja()[0], {0, 0});
    StepFrames(1);
    EXPECT_EQ(juego.rowsRealizadas, 1);
    EXPECT_EQ(juego.colsRealizadas, 1);
    EXPECT_EQ(Ocupadas(), 1) << "19 blocks gone, the one off the lines stays";
    EXPECT_TRUE(Playfield::grid[5][5]);
    EXPECT_EQ(juego.jugadorActual, jugador) << "a clearing keeps the turn";
    // One point per line, so the row and the column give 2.
    EXPECT_FLOAT_EQ(juego.Puntos(jugador), 2);
    EXPECT_EQ(juego.marcadorMultiple->Puntuacion(jugador), "2");
    // A placement without a line passes the turn.
    Arrastrar(*Bandeja()[0], {3, 3});
    // The square takes columns and rows 3 and 4, clear of the block at (5, 5), and completes no
    // line.
    EXPECT_EQ(juego.jugadorActual, (jugador + 1) % 3);
}

// With one player the next turn wraps back to the same index, even after a placement that clears
// nothing.
TEST_F(BloquesTest, OnePlayerKeepsTheTurn) {
    G015_Bloques& juego = DeviceVacio(1);
    ASSERT_EQ(juego.jugadorActual, 0);
    Bandeja({7, 7, 7});
    Arrastrar(*Bandeja()[0], {0, 0});
    EXPECT_EQ(juego.jugadorActual, 0);
}

TEST_F(BloquesTest, TheThirdPlacementBringsANewTrayAndTheRoomTestRunsAfterTheOthers) {
    G015_Bloques& juego = Single(1);
    Bandeja({0, 0, 0});
    // Placed pieces drop out of the list Bandeja returns, so index 0 is the next waiting piece
    // each time.
    Arrastrar(*Bandeja()[0], {0, 0});
    Arrastrar(*Bandeja()[0], {2, 0});
    EXPECT_EQ(Bandeja().size(), 1u);
    Arrastrar(*Bandeja()[0], {4, 0});
    EXPECT_EQ(Bandeja().size(), 3u);
    EXPECT_EQ(juego.piezasSpawned, 6);
    // A chequered board: a tray of squares has no room after its first placement.
    Damero();
    Bandeja({0, 7, 7});
    // Cell (9, 8) is empty in the chequer because 9 + 8 is odd. Filling it completes no line, and
    // each 2x2 area still holds filled cells, so neither square has room.
    Arrastrar(*Bandeja()[0], {9, 8});
    EXPECT_TRUE(juego.terminado());
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuRewarded"}));
    // The continue throws the waiting pieces away and deals a fresh tray; one with no room loses at once.
    juego.ContinuarJuego();
    // Four pieces were placed by hand and two were waiting; the count of 6 takes in both groups.
    EXPECT_EQ(juego.piezasColocadas, 6);
    EXPECT_EQ(Bandeja().size(), 3u);
    // The fresh tray is dealt at random, so the test asks the game's own room check and accepts
    // either outcome: play goes on with one menu call, or a second call reports the loss.
    const bool cabe = juego.spawner->HayPosicionesLibresEnJuego();
    EXPECT_EQ(juego.jugando, cabe);
    EXPECT_EQ(menu.llamadas.size(), cabe ? 1u : 2u);
    if (!cabe) {
        EXPECT_EQ(menu.ultimoMuerto, true);
    }
}

// The last placement both reaches the target and leaves the tray without room. The win has to come
// first, so the recorded call is the end menu and not the offer to continue.
TEST_F(BloquesTest, ReachingTheTargetWinsEvenWhenTheTrayIsLeftWithoutRoom) {
    G015_Bloques& juego = Single(1);
    // Set by hand so that a single line is missing from the target of 10.
    juego.colsRealizadas = 9;
    // The bottom row full but for one cell, the rest chequered: the last line frees one row only, where
    // the squares left in the tray do not fit.
    for (int x = 1; x < 10; ++x) Ocupar(x, 0);
    // Starts at row 1 to leave the bottom row as laid. Once that row clears, a square there would
    // also need two neighbouring cells of row 1, and one of any such two is filled.
    Damero(1);
    Bandeja({0, 7, 7});
    Arrastrar(*Bandeja()[0], {0, 0});
    EXPECT_EQ(juego.rowsRealizadas, 1);
    EXPECT_FALSE(juego.spawner->HayPosicionesLibresEnJuego());
    EXPECT_EQ(juego.Restantes(), 0);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, false);
    EXPECT_EQ(juego.contadorA->text, "0/10") << "never a negative remainder";
}

TEST_F(BloquesTest, AFingerLiftedOverTheTabsKeepsThePieceHeld) {
    G015_Bloques& juego = DeviceVacio(4);
    Bandeja({7, 7, 7});
    Group& pieza = *Bandeja()[0];
    const engine::Vector3 p = pieza.transform().position();
    engine::Input::FingerDown(0, Pantalla({p.x, p.y}));
    StepFrames(1);
    // The release point is the middle of the players' tabs, so the lift happens over a control and
    // not over the board.
    const engine::Vector2 tabs = juego.marcadorMultiple->GetComponent<engine::RectTransform>()->screenCenter();
    engine::Input::FingerMove(0, tabs);
    StepFrames(1);
    engine::Input::FingerUp(0, tabs);
    StepFrames(1);
    // The piece is neither placed nor sent back: it stays selected with no finger on the screen.
    EXPECT_TRUE(pieza.seleccionado);
    EXPECT_TRUE(pieza.enabled());
    // The next touch moves it and its release places it.
    engine::Input::FingerDown(0, Pantalla({5, 5}));
    // This touch lands on the board at (5, 5), not on the piece, and still takes hold of it
    // because it is selected.
    StepFrames(1);
    engine::Input::FingerMove(0, Pantalla({2, 2}));
    StepFrames(1);
    engine::Input::FingerUp(0, Pantalla({2, 2}));
    StepFrames(1);
    EXPECT_FALSE(pieza.enabled());
    // The four blocks of the square are the only ones on the board.
    EXPECT_EQ(Ocupadas(), 4);
}

// The grid is static and belongs to no scene, so the block put at (3, 3) would carry over into the
// next game unless opening a level empties it.
TEST_F(BloquesTest, AGridLeftFromAnEarlierGameIsClearedAtTheStart) {
    Single(1);
    Ocupar(3, 3);
    Single(1);
    EXPECT_EQ(Ocupadas(), 0);
}

TEST_F(BloquesTest, APilotWinsSingleLevels) {
    for (int nivel : {1, 20, 35}) {
        G015_Bloques& juego = Single(nivel);
        Pilotar();
        // Pilotar stops after 600 attempts at the latest, so the end has to be confirmed before
        // the result is read.
        ASSERT_TRUE(juego.terminado()) << "level " << nivel;
        EXPECT_EQ(menu.ultimoMuerto, false) << "level " << nivel << " lines left " << juego.Restantes();
        menu.llamadas.clear();
    }
}

// A late level (table 7, 18 blocks laid, large pieces favoured), with its one continue.
TEST_F(BloquesTest, APilotWinsALateLevelWithItsContinue) {
    // Seeded before the level opens, so the blocks laid and the pieces dealt repeat from run to
    // run.
    engine::Random::InitState(2);
    G015_Bloques& juego = Single(36);
    Pilotar();
    // The continue is taken only if the game offered it; a level won at the first attempt goes
    // straight to the final check.
    if (!menu.llamadas.empty() && menu.llamadas.back() == "AbrirMenuRewarded") {
        juego.ContinuarJuego();
        // Plays on from the fresh tray, or returns at once if that tray had no room and the game
        // is already over.
        Pilotar();
    }
    EXPECT_EQ(menu.ultimoMuerto, false) << "lines left " << juego.Restantes();
}

TEST_F(BloquesTest, DeviceRanksThePlayersByLinesCleared) {
    // The shared target is set before Abrir, which opens the scene with it.
    ArrancarDevice(3).G015_Lineas = 6;
    G015_Bloques& juego = Abrir();
    Pilotar();
    ASSERT_TRUE(juego.terminado());
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuJuegoFinJuego"}));
    ASSERT_EQ(Orden().size(), 3u);
    // Each line has to be credited to one player, so the scores add up to the rows and columns
    // cleared. The sum is not compared with 6, since the last placement may clear several lines: 5
    // done and 2 more make 7.
    float total = 0;
    for (const auto& e : Tabla().listaPosiciones) total += e.puntuacion;
    EXPECT_EQ(total, float(juego.rowsRealizadas + juego.colsRealizadas));
    // The first entry has to score at least as much as the second; equal scores are allowed.
    EXPECT_GE(Tabla().listaPosiciones[0].puntuacion, Tabla().listaPosiciones[1].puntuacion);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    EXPECT_FALSE(Tabla().puntuacionOculta);
}

TEST_F(BloquesTest, AHeadlessRunWithAPilotEndsWithTheSameLine) {
    // Opens a game for four players with a target of 5 lines and leaves every move to the pilot,
    // which chooses from the board and tray alone and makes no random choice of its own.
    ComprobarLineaHeadless(
        11, "AbrirMenuJuegoFinJuego", 4,
        [&]() -> G015_Bloques& {
            ArrancarDevice(4).G015_Lineas = 5;
            return Abrir();
        },
        [&](G015_Bloques&) { Pilotar(); });
}

}  // namespace
}  // namespace N015_Bloques
