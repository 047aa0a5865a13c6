// The table football's match: who owns which rods, the serve, goals, the clock, both ends, the
// continue, the kits and the headless line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "games/sports/035_Futbolin/Futbolista.h"
#include "games/sports/035_Futbolin/Pelota.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/games/sports/035_Futbolin/FutbolinFixture.h"

namespace N035_Futbolin {
namespace {

// Runs whole matches and checks the rods, serves, goals, clock and the menus opened at the end.
// Settings go into the globals before Abrir opens the scene; after that a test scores by calling
// Gol or by sending the ball into a goal, and often moves tiempoTranscurrido close to the limit
// instead of waiting. Once the match is over, Veces counts the menu calls recorded, while Orden
// and Tabla give the final ranking.
class G035_FutbolinTest : public FutbolinFixture {
protected:
    bool Fin() { return Juego().terminado(); }
};

TEST_F(G035_FutbolinTest, RodOwnersFollowThePlayerCount) {
    using Tabla = std::array<int, 8>;
    struct Caso {
        int total;
        bool single;
        Tabla duenios;
    };
    // The position in each list is the rod and the value its player. Rods 0 to 3 are the local
    // team's and 4 to 7 the visitors', so with five players rods 0 and 1 go to player 0, rod 2 to
    // player 1, rod 3 to player 2, and the visitors' pairs to players 3 and 4.
    const Caso casos[] = {
        {1, false, {0, 0, 0, 0, 0, 0, 0, 0}}, {2, false, {0, 0, 0, 0, 1, 1, 1, 1}}, {3, false, {0, 0, 1, 1, 2, 2, 2, 2}},
        {4, false, {0, 0, 1, 1, 2, 2, 3, 3}}, {5, false, {0, 0, 1, 2, 3, 3, 4, 4}}, {6, false, {0, 0, 1, 2, 3, 3, 4, 5}},
        {2, true, {0, 0, 0, 0, 1, 1, 1, 1}},
    };
    for (const Caso& c : casos) EXPECT_EQ(G035_Futbolin::TablaMandos(c.total, c.single), c.duenios) << c.total;
    // The rods from each goal outwards, the visitor's mirrored.
    EXPECT_NEAR(G035_Futbolin::XMando(0), -4.8f, 1e-5f);
    // The two teams' rods interleave over eight places 9.6 / 7 = 1.371 apart, starting at -4.8.
    // Rod 2 stands three places along, at -0.686, and the visitors' rod 7 two places along, at
    // -2.057, inside the local half.
    EXPECT_NEAR(G035_Futbolin::XMando(2), -0.68571424f, 1e-5f);
    EXPECT_NEAR(G035_Futbolin::XMando(7), -2.0571427f, 1e-5f);
}

TEST_F(G035_FutbolinTest, ThreePlayersShareTheLocalTeamAndEachScoresHisTeamsGoals) {
    Mesa(3).G035_TiempoJuego = 5;
    G035_Futbolin& juego = Abrir();
    EXPECT_EQ(juego.Player(0)->mandosPlayer, (std::vector<int>{0, 1}));
    EXPECT_EQ(juego.Player(1)->mandosPlayer, (std::vector<int>{2, 3}));
    EXPECT_EQ(juego.Player(2)->mandosPlayer, (std::vector<int>{4, 5, 6, 7}));
    // Rod figures by the formation: 1, 3, 3, 4 for both teams by default.
    EXPECT_EQ(Rod(0).futbolistasGO->transform().childCount(), 1);
    EXPECT_EQ(Rod(7).futbolistasGO->transform().childCount(), 4);
    // Two markers per rod in the owner's colour.
    EXPECT_EQ(juego.chivatosGO->transform().childCount(), 16);
    StepFrames(1);
    // The argument tells whether the visitors scored: two false and one true read 2-1, on both
    // boards.
    juego.Gol(false);
    juego.Gol(false);
    juego.Gol(true);
    EXPECT_EQ(juego.txtMarcador[0]->text, "2-1");
    EXPECT_EQ(juego.txtMarcador[1]->text, "2-1");
    ASSERT_TRUE(CorrerHasta([&] { return Fin(); }, 8));
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    // Most goals first; team mates by player number.
    EXPECT_EQ(Orden(), (std::vector<int>{0, 1, 2}));
    // Players 0 and 1 each carry the local team's 2 goals, and the tie is settled by number;
    // player 2 comes last with the visitors' 1.
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 2);
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[2].puntuacion, 1);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

TEST_F(G035_FutbolinTest, OnePlayerAloneOwnsEveryRodAndIsScoredWithTheVisitorsGoals) {
    Mesa(1).G035_TiempoJuego = 3;
    G035_Futbolin& juego = Abrir();
    EXPECT_EQ(juego.Total(), 1);
    EXPECT_EQ(juego.Player(0)->mandosPlayer, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    juego.Gol(false);
    juego.Gol(false);
    juego.Gol(true);
    ASSERT_TRUE(CorrerHasta([&] { return Fin(); }, 6));
    ASSERT_EQ(Orden(), (std::vector<int>{0}));
    // The goals are uneven on purpose: he owns both teams' rods, and 1 can only be the visitors'
    // count, not the local 2.
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 1);
}

TEST_F(G035_FutbolinTest, BotsAreNeverListed) {
    VariablesGlobales& globales = ArrancarDevice(2);
    globales.numeroBots = 4;
    globales.G035_TiempoJuego = 2;
    G035_Futbolin& juego = Abrir();
    EXPECT_EQ(juego.Total(), 6);
    // Bots take the numbers after the humans, so with two humans and four bots player 5 is one.
    EXPECT_TRUE(juego.EsBot(5));
    ASSERT_TRUE(CorrerHasta([&] { return Fin(); }, 4));
    EXPECT_EQ(Orden(), (std::vector<int>{0, 1}));
}

TEST_F(G035_FutbolinTest, TheServeComesTwoSecondsAfterTheStartAndAfterEachGoalFromNearTheLowerSide) {
    Mesa(2);
    G035_Futbolin& juego = Abrir();
    EXPECT_FALSE(juego.balonEnJuego);
    ASSERT_TRUE(CorrerHasta([&] { return juego.balonEnJuego; }, 2.2f));
    EXPECT_GT(engine::Time::time(), 1.95f);
    StepFrames(3);
    const engine::Vector2 v = Balon().velocity();
    // Downward, 5 to 8 degrees off straight down.
    EXPECT_LT(v.y, 0);
    // Measured from straight down, with the sideways speed made positive so that a serve to either
    // side passes. A velocity of (0.5, -5) would give 5.7 degrees. The bounds leave 0.1 of slack
    // at both ends.
    const float grados = std::atan2(std::fabs(v.x), -v.y) * 57.29578f;
    EXPECT_GE(grados, 4.9f);
    EXPECT_LE(grados, 8.1f);
    juego.Gol(true);
    EXPECT_FALSE(juego.balonEnJuego);
    EXPECT_EQ(juego.golesVisitante, 1);
    // Gol stops the ball at once; it does not roll on until the next serve.
    EXPECT_EQ(Balon().velocity(), engine::Vector2(0, 0));
    // One second, half of the wait, when the serve must not have come yet. The 1.2 seconds below
    // cover the other half with a little to spare.
    StepFrames(60);
    EXPECT_FALSE(juego.balonEnJuego);
    ASSERT_TRUE(CorrerHasta([&] { return juego.balonEnJuego; }, 1.2f));
    EXPECT_NEAR(PosBalon().y, -2.85f, 0.3f);
}

TEST_F(G035_FutbolinTest, ABallInTheLocalGoalScoresForTheVisitors) {
    Mesa(2);
    G035_Futbolin& juego = Abrir();
    StepFrames(2);
    // Placed beyond the outermost rod, at -4.8, and moving outwards, so no figure stands between
    // the ball and the goal.
    PonerBalon({-5.2f, 0.f}, {-5, 0});
    ASSERT_TRUE(CorrerHasta([&] { return juego.golesVisitante > 0; }, 1));
    EXPECT_EQ(juego.golesLocal, 0);
    PonerBalon({5.2f, 0.f}, {5, 0});
    ASSERT_TRUE(CorrerHasta([&] { return juego.golesLocal > 0; }, 1));
    // Still 1: the first ball counted once, and the second went to the other side only.
    EXPECT_EQ(juego.golesVisitante, 1);
}

TEST_F(G035_FutbolinTest, ASingleDrawLosesAndTheContinueGivesFortySecondsKeepingTheScore) {
    G035_Futbolin& juego = Single(3);
    EXPECT_EQ(juego.Total(), 2);
    EXPECT_FLOAT_EQ(juego.tiempoLimite, 120);
    // The second score and clock are hidden in Single.
    EXPECT_FALSE(juego.txtMarcador[1]->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(juego.textosCuentaAtras[1]->transform().parent()->gameObject().activeSelf());
    juego.Gol(true);
    juego.Gol(false);
    // Leaves a tenth of a second on the clock, well short of the two seconds a serve takes to come
    // after a goal.
    juego.tiempoTranscurrido = 119.9f;
    // The clock ends during the two seconds after a goal: the pending serve waits.
    juego.Gol(true);
    // Makes it 2-2. A draw is a loss in Single, so the end offers the continue instead of closing
    // the match.
    juego.Gol(false);
    ASSERT_TRUE(CorrerHasta([&] { return Fin(); }, 1));
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    juego.ContinuarJuego();
    // The continue replaces the limit with 40 instead of adding to the 120, and the board shows
    // the full 40 again.
    EXPECT_FLOAT_EQ(juego.tiempoLimite, 40);
    EXPECT_EQ(juego.golesLocal, 2);
    EXPECT_EQ(juego.golesVisitante, 2);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "40");
    // The ball was out of play when the clock ended, so the match can only go on if a serve still
    // comes after the continue.
    ASSERT_TRUE(CorrerHasta([&] { return juego.balonEnJuego; }, 2.5f));
    juego.tiempoTranscurrido = 39.99f;
    ASSERT_TRUE(CorrerHasta([&] { return Fin(); }, 1));
    // The second loss: no offer.
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
}

TEST_F(G035_FutbolinTest, SingleIsWonOnMoreGoals) {
    G035_Futbolin& juego = Single(1);
    juego.Gol(false);
    juego.tiempoTranscurrido = 119.99f;
    ASSERT_TRUE(CorrerHasta([&] { return Fin(); }, 1));
    // The offer is for a loss; a win goes straight to the final menu.
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 0);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
}

TEST_F(G035_FutbolinTest, KitsSingleVisitorAlwaysDiffersDeviceMayMatch) {
    // Each local kit is opened four times, since a single opening shows just one of the kits the
    // visitors may get.
    for (int local = 0; local < 4; ++local)
        for (int vez = 0; vez < 4; ++vez) {
            VariablesGlobales& globales = Arrancar();
            globales.tipoJugar = TipoJugar::single;
            globales.nivelSingle = 1;
            globales.G035_EquipacionLocal = local;
            G035_Futbolin& juego = Abrir();
            EXPECT_NE(juego.KitVisitante(), local);
            EXPECT_LT(juego.KitVisitante(), 4);
        }
    VariablesGlobales& globales = Mesa(2);
    globales.G035_EquipacionLocal = globales.G035_EquipacionVisitante = 2;
    G035_Futbolin& juego = Abrir();
    EXPECT_EQ(juego.KitLocal(), 2);
    EXPECT_EQ(juego.KitVisitante(), 2);
    StepFrames(1);
    // Rod 6 is a visitors' rod, so its figures must show the visitors' kit.
    EXPECT_EQ(Rod(6).futbolistasGO->transform().GetChild(0)->gameObject().GetComponent<Futbolista>()->indiceSprite, 2);
    // A kit number beyond the kits drawn falls back to the first.
    globales.G035_EquipacionVisitante = 9;
    // The scene is already open when the global changes, so the kit is worked out from it at each
    // call and not kept from the start.
    EXPECT_EQ(juego.KitVisitante(), 0);
}

TEST_F(G035_FutbolinTest, AHeadlessMatchEndsWithTheSameLineForTheSameSeed) {
    for (TipoJugar modo : {TipoJugar::device, TipoJugar::single}) {
        SCOPED_TRACE(int(modo));
        const bool single = modo == TipoJugar::single;
        ComprobarLineaHeadless(
            7, single ? "AbrirMenuFinJuegoSingle" : "AbrirMenuJuegoFinJuego", single ? 0 : 2,
            [&]() -> G035_Futbolin& {
                VariablesGlobales& globales = Arrancar();
                globales.tipoJugar = modo;
                globales.numeroJugadores = single ? 1 : 2;
                globales.numeroBots = 4;
                globales.nivelSingle = 5;
                globales.G035_TiempoJuego = 20;
                return Abrir();
            },
            [&](G035_Futbolin& juego) {
                // Single opens with its own limit of 120 and does not take G035_TiempoJuego, so it
                // is shortened here; otherwise the 25 seconds below would run out before the match
                // ended.
                if (single) juego.tiempoLimite = 20;
                CorrerHasta([&] { return juego.terminado(); }, 25);
            });
    }
}

TEST_F(G035_FutbolinTest, ThePilotWinsTheFirstAndTheLastSingleLevel) {
    for (int nivel : {1, 30}) {
        SCOPED_TRACE(nivel);
        G035_Futbolin& juego = Single(nivel);
        // The pilot acts inside the condition, so it plays as often as the end is checked. The 125
        // seconds cover Single's full 120.
        ASSERT_TRUE(CorrerHasta(
            [&] {
                Pilotar();
                return Fin();
            },
            125));
        EXPECT_GT(juego.golesLocal, juego.golesVisitante);
        EXPECT_EQ(Veces("AbrirMenuRewarded"), 0);
        // The recorded calls outlive the scene, so they are emptied before the next level's are
        // counted.
        menu.llamadas.clear();
    }
}

}  // namespace
}  // namespace N035_Futbolin
