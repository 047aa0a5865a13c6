// The battlefield prototype: two people with a board and three squad buttons each in every mode, the
// boards filling cell by cell in reading order as squads are tapped, a placed squad's button gone, a
// full board taking no more, the troops a squad's level allows, and the common start step skipped.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "framework/ads/MiVantoAds.h"
#include "framework/state/VariablesGlobales.h"
#include "games/sports/037_CampoBatalla/Tropa.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/games/sports/037_CampoBatalla/CampoBatallaFixture.h"

namespace N037_CampoBatalla {
namespace {

// Checks where troops end up after a squad is tapped, reading squads, boards and scene objects
// directly. Each case opens the scene afresh, places squads by a finger tap or a direct click
// call, then compares three records of the same placement: the cell kept in the squad, the mark in
// the player's board, and the troop's world position. Boards are indexed by column, then row, and
// are local to a player, so world x is the column plus that player's minX.
class G037_CampoBatallaTest : public CampoBatallaFixture {
protected:
    // The indices are unchecked, so squad k must already have placed the troop asked for; before
    // its tap misTropas is empty.
    engine::Vector3 PosTropa(int n, int k, int tropa = 0) { return E(n, k).misTropas[size_t(tropa)]->transform().position(); }
};

// Reopens the scene for each mode and compares the setup before any tap. One human in Single, one
// in Device and two in Device must all give two seats with no bot, although one bot is requested
// each time.
TEST_F(G037_CampoBatallaTest, TwoPeopleGetABoardAndThreeSquadButtonsEachInEveryMode) {
    struct Caso {
        TipoJugar modo;
        int humanos;
    };
    for (const Caso caso : {Caso{TipoJugar::single, 1}, Caso{TipoJugar::device, 1}, Caso{TipoJugar::device, 2}}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(caso.modo) << ", " << caso.humanos << " asked");
        G037_CampoBatalla& juego = Abrir(caso.modo, caso.humanos, 1);
        StepFrames(1);
        EXPECT_EQ(juego.Total(), 2);
        const engine::Vector3 camara = juego.Camara()->transform().position();
        // Columns run from 0 to 13 over both boards, so x 6.5 is their exact middle: (0 + 13) / 2.
        EXPECT_EQ(camara, engine::Vector3(6.5f, 3.5f, -10));
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(juego.Jugador(n)->name, "Player" + std::to_string(n));
            EXPECT_EQ(J(n).numPlayer, n);
            EXPECT_FALSE(J(n).bot);
            EXPECT_EQ(J(n).sentido, n == 0 ? 1 : -1);
            // Seven columns each without overlap: player 0 owns x 0 to 6 and player 1 owns x 7 to
            // 13.
            EXPECT_EQ(J(n).minX, 7 * n);
            EXPECT_EQ(J(n).maxX, 7 * n + 6);
            EXPECT_EQ(J(n).escuadronesGO.Get(), (n == 0 ? juego.escuadron0GO : juego.escuadron1GO).Get());
            ASSERT_EQ(J(n).ejercito.size(), 3u);
            for (int k = 0; k < 3; ++k) {
                Escuadron& e = E(n, k);
                EXPECT_EQ(e.tipoEscuadron, Escuadron::TipoEscuadron::arquero1);
                EXPECT_EQ(e.numPlayer, n);
                EXPECT_FALSE(e.bot);
                EXPECT_EQ(e.transform().parent(), &J(n).escuadronesGO->transform());
                EXPECT_EQ(e.tropasGO.Get(), (n == 0 ? juego.tropas0GO : juego.tropas1GO).Get());
                EXPECT_TRUE(e.gameObject().activeSelf());
                // The label is found by position, as the first child of the button's first child,
                // so reordering those children breaks this check.
                EXPECT_EQ(e.transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<engine::Text>()->text, "1");
                EXPECT_EQ(e.GetComponent<engine::Image>()->sprite.text, juego.sprEscuadrones[0].text);
            }
        }
    }
}

// Mixes the two players' taps and takes player 0's squads out of order, which shows that the cell
// depends on when a squad is tapped on its own board and not on its index or the other player's
// taps.
TEST_F(G037_CampoBatallaTest, TappedSquadsFillEachBoardInReadingOrderAndTheirButtonsGo) {
    Device(2);
    StepFrames(1);
    Tocar(E(0, 0));
    Tocar(E(1, 0));
    Tocar(E(0, 2));
    Tocar(E(0, 1));
    // In the order tapped: player 0 takes (0, 0), (1, 0), (2, 0); player 1 his own (0, 0), standing at x 7.
    const std::vector<std::pair<int, int>> celdas = {{0, 0}, {1, 0}, {2, 0}};
    // Pairs the k-th tap with the k-th cell: squad 2 was tapped second and gets (1, 0), squad 1
    // was tapped third and gets (2, 0).
    const int orden[] = {0, 2, 1};
    for (int k = 0; k < 3; ++k) {
        Escuadron& e = E(0, orden[k]);
        EXPECT_EQ(std::make_pair(e.posXEscuadron, e.posYEscuadron), celdas[size_t(k)]);
        ASSERT_EQ(e.misTropas.size(), 1u);
        EXPECT_EQ(PosTropa(0, orden[k]), engine::Vector3(float(celdas[size_t(k)].first), 0, 0));
        EXPECT_EQ(e.misTropas[0]->escuadron.Get(), &e);
        EXPECT_EQ(e.misTropas[0]->transform().parent(), &Juego().tropas0GO->transform());
        EXPECT_FALSE(e.gameObject().activeSelf());
    }
    EXPECT_EQ(std::make_pair(E(1, 0).posXEscuadron, E(1, 0).posYEscuadron), std::make_pair(0, 0));
    EXPECT_EQ(PosTropa(1, 0), engine::Vector3(7, 0, 0));
    EXPECT_EQ(E(1, 0).misTropas[0]->transform().parent(), &Juego().tropas1GO->transform());
    EXPECT_TRUE(J(1).tableroTropas[0][0]);
    EXPECT_FALSE(J(1).tableroTropas[1][0]);
    // The spot of a placed squad's button, tapped again, places nothing.
    Tocar(E(1, 0));
    // A second placement by the hidden squad would raise this to 2; the active button checked
    // below also shows that the tap did not reach the neighbouring squad.
    EXPECT_EQ(Juego().tropas1GO->transform().childCount(), 1);
    EXPECT_EQ(Juego().tropas0GO->transform().childCount(), 3);
    EXPECT_TRUE(E(1, 1).gameObject().activeSelf());
}

// Fills player 1's board by hand in each case and lets one squad look for a cell. Using player 1
// also exercises the shift of 7 between board column and world x.
TEST_F(G037_CampoBatallaTest, TheScanFinishesARowBeforeTheNextAndAFullBoardTakesNoMore) {
    struct Caso {
        const char* nombre;
        std::set<std::pair<int, int>> ocupadas;
        // -1: none free.
        std::pair<int, int> esperada;
    };
    std::set<std::pair<int, int>> filaCero, casiLlena, llena;
    for (int x = 0; x < 7; ++x) filaCero.insert({x, 0});
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) llena.insert({x, y});
    // The copy is taken before the erase, so llena keeps its 49 cells and casiLlena has 48.
    casiLlena = llena;
    casiLlena.erase({6, 6});
    std::set<std::pair<int, int>> columnaCero;
    for (int y = 0; y < 7; ++y) columnaCero.insert({0, y});
    const Caso casos[] = {
        {"the first cell taken", {{0, 0}}, {1, 0}},
        {"row 0 full", filaCero, {0, 1}},
        {"column 0 full", columnaCero, {1, 0}},
        {"one cell up the board", {{3, 2}}, {0, 0}},
        {"a hole behind taken cells", {{1, 0}, {2, 0}, {0, 1}}, {0, 0}},
        {"only the last cell free", casiLlena, {6, 6}},
        {"full", llena, {-1, -1}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Device(2);
        StepFrames(1);
        PlayerBatalla& jugador = J(1);
        // Only the marks are set, with no troops behind them, which is why the full board below
        // still expects zero children.
        for (const auto& [x, y] : caso.ocupadas) jugador.tableroTropas[size_t(x)][size_t(y)] = true;
        Escuadron& e = E(1, 0);
        // Called directly, without a finger, so the case depends on the scan alone and not on
        // where the button stands.
        e.ClickEscuadron();
        if (caso.esperada.first < 0) {
            EXPECT_TRUE(e.misTropas.empty());
            EXPECT_TRUE(e.gameObject().activeSelf()) << "a squad that found no cell keeps its button";
            EXPECT_EQ(Juego().tropas1GO->transform().childCount(), 0);
            // Must leave here: the -1 sentinel cast to size_t would index far outside the board in
            // the checks below.
            continue;
        }
        EXPECT_EQ(std::make_pair(e.posXEscuadron, e.posYEscuadron), caso.esperada);
        EXPECT_TRUE(jugador.tableroTropas[size_t(caso.esperada.first)][size_t(caso.esperada.second)]);
        ASSERT_EQ(e.misTropas.size(), 1u);
        // With only (6, 6) free, for example, the troop stands at x 7 + 6 = 13, y 6.
        EXPECT_EQ(PosTropa(1, 0), engine::Vector3(float(7 + caso.esperada.first), float(caso.esperada.second), 0));
        EXPECT_FALSE(e.gameObject().activeSelf());
        // Player 0's board is his own.
        EXPECT_FALSE(J(0).tableroTropas[size_t(caso.esperada.first)][size_t(caso.esperada.second)]);
    }
}

// The troop count is the smaller of level and maximum: level 3 with most 2 gives 2, and level 2
// with most 5 also gives 2.
TEST_F(G037_CampoBatallaTest, ASquadPlacesAsManyTroopsAsItsLevelAllowsUpToItsMostOnItsOneCell) {
    struct Caso {
        int nivel, maximo, tropas;
    };
    for (const Caso caso : {Caso{1, 1, 1}, Caso{3, 2, 2}, Caso{2, 5, 2}}) {
        SCOPED_TRACE(testing::Message() << "level " << caso.nivel << ", most " << caso.maximo);
        Device(2);
        StepFrames(1);
        Escuadron& primero = E(0, 0);
        // Takes (0, 0) first, so the squad under test lands on (1, 0), away from the origin where
        // an unplaced troop could pass unnoticed.
        Tocar(primero);
        Escuadron& e = E(0, 1);
        // Both values are set before the tap because the tap is what creates the troops.
        e.nivelEscuadron = caso.nivel;
        e.maxTropas = caso.maximo;
        Tocar(e);
        ASSERT_EQ(int(e.misTropas.size()), caso.tropas);
        for (int k = 0; k < caso.tropas; ++k) EXPECT_EQ(PosTropa(0, 1, k), engine::Vector3(1, 0, 0));
        EXPECT_EQ(Juego().tropas0GO->transform().childCount(), 1 + caso.tropas);
        Tocar(E(0, 2));
        EXPECT_EQ(E(0, 2).posXEscuadron, 2) << "one cell a squad, whatever its troops";
    }
}

// Puts a ranking entry in place and notes the counters before opening, so that anything the common
// start step did to them would show, then leaves the placed squads running to see that no end is
// reported.
TEST_F(G037_CampoBatallaTest, TheCommonStartIsSkippedAndNothingEndsThePlay) {
    VariablesGlobales& globales = ArrancarDevice(2);
    // Goes between preparing the global state and opening the scene: the entry has to exist when
    // the game starts, and it must still be the only one afterwards.
    globales.posicionesFinales[G037_CampoBatalla::kJuegoID].InsertarPosicionPrincipio(1, 3);
    const int partidas = MiVantoAds::instance->datosAnuncios.partidasJugadas;
    // Drops events recorded earlier, so the empty list below speaks only for opening the game.
    analytics->Clear();
    G037_CampoBatalla& juego = Abrir();
    EXPECT_EQ(globales.juegoID, G037_CampoBatalla::kJuegoID);
    EXPECT_EQ(globales.posicionesFinales[G037_CampoBatalla::kJuegoID].listaPosiciones.size(), 1u);
    EXPECT_EQ(MiVantoAds::instance->datosAnuncios.partidasJugadas, partidas);
    EXPECT_TRUE(analytics->events().empty());
    EXPECT_EQ(menu.Juego(), nullptr) << "not registered for a rewarded continue";
    EXPECT_EQ(globales.juegoSinBot, "G037_CampoBatalla") << "no seat can be handed to a bot";
    for (int n = 0; n < 2; ++n)
        for (int k = 0; k < 3; ++k) Tocar(E(n, k));
    // 3600 frames, one minute at 60 frames a second, with every squad already placed.
    StepFrames(60 * 60);
    EXPECT_TRUE(juego.jugando);
    EXPECT_TRUE(menu.llamadas.empty());
    EXPECT_EQ(juego.tropas0GO->transform().childCount() + juego.tropas1GO->transform().childCount(), 6);
}

}  // namespace
}  // namespace N037_CampoBatalla
