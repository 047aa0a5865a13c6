// The one-button football: the goals and their owners, the spinning and running figures, goals let
// in, the kick-off, the bots' aim, both ends, the continue and the headless line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "tests/games/sports/006_Futbol/FutbolFixture.h"

namespace N006_Futbol {
namespace {

// Most tests open a match with Partido or Single, advance it with StepFrames or CorrerHasta, and
// read back positions, goal counts, the ranking table and the recorded menu calls. Goals are
// either scored by the ball itself or injected through Gol, which takes a goal slot and not a
// player number, so transformacion has to translate first. Clocks, bot timers and positions are
// overwritten directly where waiting for the situation would be slow or uncertain. The
// parameterised suite at the end plays whole single levels with the pilot.
class G006_FutbolTest : public FutbolFixture {
};

TEST_F(G006_FutbolTest, EachPlayersGoalIsTheSlotOfHisSeatAndUnusedGoalsAreClosed) {
    using Tabla = std::array<int, 6>;
    // The index is the player and the value his goal slot. The first n entries belong to the n
    // players and the rest list the unused slots: with 2 players, slots 0 and 3 are owned and 1,
    // 2, 4 and 5 are left over.
    EXPECT_EQ(G006_Futbol::Transformaciones(2), (Tabla{0, 3, 1, 2, 4, 5}));
    EXPECT_EQ(G006_Futbol::Transformaciones(3), (Tabla{0, 2, 3, 1, 4, 5}));
    EXPECT_EQ(G006_Futbol::Transformaciones(4), (Tabla{0, 2, 3, 5, 1, 4}));
    EXPECT_EQ(G006_Futbol::Transformaciones(5), (Tabla{0, 1, 2, 3, 5, 4}));
    EXPECT_EQ(G006_Futbol::Transformaciones(6), (Tabla{0, 1, 2, 3, 4, 5}));
    // One player gets a table of zeros, not a permutation, so it can't be used to tell which goals
    // are open.
    EXPECT_EQ(G006_Futbol::Transformaciones(1), (Tabla{}));
    G006_Futbol& juego = Partido(2, 1);
    // Three players: goals 0, 2 and 3 shown, the others closed.
    for (int k = 0; k < 6; ++k) {
        const bool usada = k == 0 || k == 2 || k == 3;
        EXPECT_EQ(juego.Porteria(k)->activeSelf(), usada) << k;
        EXPECT_EQ(juego.cierresGO->transform().GetChild(k)->gameObject().activeSelf(), !usada) << k;
    }
    // The lookup runs the table backwards: in {0, 2, 3, 1, 4, 5} slot 3 sits at index 2, so player
    // 2 owns it. Slot 1 sits at index 3, past the three players, so it has no owner.
    EXPECT_EQ(juego.DuenioPorteria(3), 2);
    EXPECT_EQ(juego.DuenioPorteria(1), std::nullopt);
}

TEST_F(G006_FutbolTest, OnePlayerWithoutBotsHasEveryGoalClosedAndAGoalOfNoOneCountsNothing) {
    G006_Futbol& juego = Partido(1, 0, 3);
    EXPECT_EQ(juego.Total(), 1);
    for (int k = 0; k < 6; ++k) {
        EXPECT_FALSE(juego.Porteria(k)->activeSelf()) << k;
        EXPECT_TRUE(juego.cierresGO->transform().GetChild(k)->gameObject().activeSelf()) << k;
        // This includes slot 0, the table's entry for player 0: a closed goal must not count
        // against him.
        juego.Gol(k);
    }
    // Slot 9 is past the six goals and must be ignored as well.
    juego.Gol(9);
    EXPECT_EQ(juego.Goles(0), 0);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 5));
    EXPECT_EQ(Orden(), (std::vector<int>{0}));
}

TEST_F(G006_FutbolTest, ABallInAGoalCountsAgainstItsOwnerAndBringsTheKickOff) {
    G006_Futbol& juego = Partido(2, 0);
    StepFrames(2);
    // Player 1's goal is slot 3, top right.
    const engine::Vector2 g = PosPorteria(3);
    // Placed on the line from the centre to the goal and sent outward along it, so the ball goes
    // straight in.
    RbPelota().SetPosition(g * 0.8f);
    RbPelota().SetVelocity(engine::Vec2::Normalized(g) * 5.f);
    ASSERT_TRUE(CorrerHasta([&] { return juego.Goles(1) > 0; }, 1));
    EXPECT_EQ(juego.Goles(0), 0);
    // Read without a further frame: the kick-off is already done when the count is seen to go up.
    EXPECT_LT(engine::Vec2::Magnitude(PosPelota()), 0.2f);
    // Every player 3 units from the centre toward his own goal.
    for (int n = 0; n < 2; ++n) {
        const engine::Vector2 p = PosFigura(n);
        EXPECT_NEAR(engine::Vec2::Magnitude(p), 3.f, 1e-3f);
        EXPECT_NEAR(engine::Vec2::Angle(p, PosPorteria(juego.transformacion[size_t(n)])), 0.f, 0.1f);
    }
}

TEST_F(G006_FutbolTest, UpTheFigureSpinsAPressRunsFromTheNextFrameAndEachReleaseTurnsTheSpinRound) {
    G006_Futbol& juego = Partido(1, 1);
    engine::Transform& t = juego.Jugador(0)->transform();
    // DeltaAngle gives the signed shortest difference, so a turn that passes 360 still reads as 60
    // and a clockwise one as negative.
    const float antes = engine::Mathf::DeltaAngle(0, t.eulerAngles().z);
    // 15 frames are a quarter of a second: 240 * 0.25 = 60 degrees.
    StepFrames(15);
    // 240 degrees a second, anticlockwise.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(antes, t.eulerAngles().z), 60.f, 2.f);
    const engine::Vector2 desde = PosFigura(0);
    Pulsar(0);
    StepFrames(1);
    EXPECT_TRUE(juego.avanzando[0]);
    EXPECT_NEAR(engine::Vec2::Distance(PosFigura(0), desde), 0.f, 1e-5f);
    // Taken after the frame of the press, because this is the heading the run has to keep.
    const engine::Vector3 derecha = t.right();
    StepFrames(30);
    const engine::Vector2 paso = PosFigura(0) - desde;
    // 30 frames at 2.5 units a second make 1.25 units.
    EXPECT_NEAR(engine::Vec2::Magnitude(paso), 2.5f * 0.5f, 0.05f);
    EXPECT_NEAR(engine::Vec2::Angle(paso, {derecha.x, derecha.y}), 0.f, 0.5f);
    Soltar(0);
    StepFrames(1);
    EXPECT_EQ(juego.sentidos[0], -1);
    const float giro = t.eulerAngles().z;
    StepFrames(15);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(giro, t.eulerAngles().z), -60.f, 2.f);
}

TEST_F(G006_FutbolTest, ABotAlwaysAttacksAHumansGoalAndChargesABallItStandsBehind) {
    G006_Futbol& juego = Partido(1, 2);
    StepFrames(1);
    // Bot 1 straight behind the ball on the line to the human's goal, facing it.
    const engine::Vector2 g = PosPorteria(juego.transformacion[0]);
    // The ball is not moved here; one frame after the kick-off it still lies at the centre, and
    // the target is compared with that.
    const engine::Vector2 pelota{0, 0};
    // One unit from the ball on the side away from the human's goal, so that a straight run pushes
    // the ball toward it.
    const engine::Vector2 bot = pelota - engine::Vec2::Normalized(g) * 1.f;
    juego.Jugador(1)->transform().SetPosition({bot.x, bot.y, 0});
    const float mira = std::atan2(g.y, g.x) * engine::Mathf::Rad2Deg;
    juego.Jugador(1)->transform().SetRotation(engine::Quat::Euler(0, 0, mira));
    // The bot's timer is cleared and IA_Update called directly, with no frame in between, so the
    // decision is made from the position just set.
    juego.IA_arrayTiempos[1] = 0;
    juego.IA_Update(1);
    // gizmoPosicionObjetivo has no player index, so it is read right after bot 1's own update.
    // Here the target is the ball itself.
    EXPECT_NEAR(juego.gizmoPosicionObjetivo.x, 0, 1e-4f);
    EXPECT_NEAR(juego.gizmoPosicionObjetivo.y, 0, 1e-4f);
    EXPECT_TRUE(juego.avanzando[1]);
    // Off the line, its target is behind the ball away from the human's goal (or a detour from it),
    // never near bot 2's goal.
    juego.Jugador(1)->transform().SetPosition({-bot.x, -bot.y, 0});
    juego.IA_arrayTiempos[1] = 0;
    juego.IA_Update(1);
    const engine::Vector2 otra = PosPorteria(juego.transformacion[2]);
    EXPECT_GT(engine::Vec2::Distance(juego.gizmoPosicionObjetivo, otra), 1.f);
}

TEST_F(G006_FutbolTest, DeviceRanksTheFewestGoalsLetInFirstAndNeverListsBots) {
    G006_Futbol& juego = Partido(3, 2, 3);
    StepFrames(1);
    // Going through transformacion matters with five players: player 4 owns slot 5, and slot 4
    // belongs to no one.
    juego.Gol(juego.transformacion[0]);
    juego.Gol(juego.transformacion[0]);
    juego.Gol(juego.transformacion[2]);
    juego.Gol(juego.transformacion[4]);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 5));
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    // 1 let in none; 2 one; 0 two. The bot's goal is not ranked.
    EXPECT_EQ(Orden(), (std::vector<int>{1, 2, 0}));
    // The last row is player 0, and his score is the number of goals he let in, so lower is
    // better.
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[2].puntuacion, 2);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

TEST_F(G006_FutbolTest, SingleLevelsBringMoreAndFasterBots) {
    const int bots[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
    // One more bot every four levels, (nivel - 1) / 4 + 1: level 13 gives 12 / 4 + 1 = 4, which
    // with the human makes the total of 5 below.
    for (int nivel = 1; nivel <= 20; ++nivel) EXPECT_EQ(G006_Futbol::BotsSingle(nivel), bots[nivel - 1]) << nivel;
    G006_Futbol& juego = Single(13);
    EXPECT_EQ(juego.Total(), 5);
    // Each level above the first adds 0.15 to the base speed of 2.5, so level 13 runs at 4.3.
    EXPECT_NEAR(juego.IA_velocidadBot, 2.5f + 0.15f * 12, 1e-5f);
    EXPECT_FLOAT_EQ(juego.tiempoLimite, 150);
}

TEST_F(G006_FutbolTest, ASingleDrawWithABotLosesAndTheContinueGivesSixtySecondsKeepingTheGoals) {
    G006_Futbol& juego = Single(5);
    ASSERT_EQ(juego.Total(), 3);
    StepFrames(1);
    // The human and bot 1 let in one each and bot 2 two, so the human is level with the best bot,
    // which is not enough to win.
    juego.Gol(juego.transformacion[0]);
    juego.Gol(juego.transformacion[1]);
    juego.Gol(juego.transformacion[2]);
    juego.Gol(juego.transformacion[2]);
    // Just short of the 150-second limit, so the next frame ends the match.
    juego.tiempoTranscurrido = 149.99f;
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 1));
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    juego.ContinuarJuego();
    EXPECT_FLOAT_EQ(juego.tiempoLimite, 60);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "60");
    EXPECT_EQ(juego.Goles(0), 1);
    // Now fewer than every bot: the level is won.
    juego.Gol(juego.transformacion[1]);
    juego.tiempoTranscurrido = 59.99f;
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 1));
    // Still the one call from the first ending: winning must not offer the continue again.
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    ASSERT_TRUE(menu.ultimoMuerto.has_value());
    EXPECT_FALSE(*menu.ultimoMuerto);
}

TEST_F(G006_FutbolTest, AHandedSeatIsPlayedByTheBot) {
    VariablesGlobales& globales = ArrancarDevice(2);
    globales.numeroBots = 0;
    globales.G006_TiempoJuego = 4;
    globales.EntregarAsientoAlBot(1);
    G006_Futbol& juego = Abrir();
    // Nobody presses for seat 1, and a figure without a press only spins on the spot, so the
    // distance covered shows the bot at work.
    const engine::Vector2 desde = PosFigura(1);
    StepFrames(120);
    EXPECT_GT(engine::Vec2::Distance(PosFigura(1), desde), 0.5f);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 5));
    // Unlike an ordinary bot, the handed seat keeps its row in the ranking.
    EXPECT_EQ(Orden().size(), 2u);
}

TEST_F(G006_FutbolTest, AHeadlessMatchEndsWithTheSameLineForTheSameSeed) {
    for (TipoJugar modo : {TipoJugar::device, TipoJugar::single}) {
        SCOPED_TRACE(int(modo));
        const bool single = modo == TipoJugar::single;
        ComprobarLineaHeadless(
            5, single ? "AbrirMenu" : "AbrirMenuJuegoFinJuego", single ? 0 : 2,
            [&]() -> G006_Futbol& {
                VariablesGlobales& globales = Arrancar();
                globales.tipoJugar = modo;
                globales.numeroJugadores = single ? 1 : 2;
                globales.numeroBots = 3;
                globales.nivelSingle = 6;
                globales.G006_TiempoJuego = 20;
                return Abrir();
            },
            [&](G006_Futbol& juego) {
                // G006_TiempoJuego does not set the limit of a single level, so it is shortened
                // after opening to let both modes finish within the 25 seconds below.
                if (single) juego.tiempoLimite = 20;
                CorrerHasta([&] { return juego.terminado(); }, 25);
            });
    }
}

// Each level on its own fresh run, the generator seeded with the level: the one-bot levels and the
// first two-bot ones.
class G006_FutbolPilotoTest : public FutbolFixture, public testing::WithParamInterface<int> {};

TEST_P(G006_FutbolPilotoTest, ThePilotWinsTheLevel) {
    const int nivel = GetParam();
    // Seeded before the scene opens, so whatever is drawn while it is built repeats too.
    engine::Random::InitState(uint64_t(nivel));
    G006_Futbol& juego = Single(nivel);
    ASSERT_TRUE(CorrerHasta(
        [&] {
            // The pilot plays from inside the condition, so it acts each time the condition is
            // checked, before the end is tested.
            Pilotar();
            return juego.terminado();
        },
        155));
    std::string goles;
    for (int n = 0; n < juego.Total(); ++n) goles += std::to_string(juego.Goles(n)) + " ";
    // A lost level opens this menu, as the draw test shows, so no call means a win. The goal
    // counts are printed on failure.
    EXPECT_EQ(std::count(menu.llamadas.begin(), menu.llamadas.end(), "AbrirMenuRewarded"), 0) << goles;
}

INSTANTIATE_TEST_SUITE_P(Niveles, G006_FutbolPilotoTest, testing::Values(1, 4, 5, 6));

}  // namespace
}  // namespace N006_Futbol
