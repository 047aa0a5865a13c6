// The ring pong: goals and paddles on the ring, the one-button paddles, the ball's speed, the ring's
// turn, goals, the end ranking and the headless line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "tests/games/sports/007_Pong/PongFixture.h"

namespace N007_Pong {
namespace {

// Matches of the ring pong opened with Partida, in which a goal's number is also its owner's, and
// distances are measured from the ring's centre at the origin. Most tests set up one situation by
// overwriting the ball's body together with the speed and acceleration its script holds, then run
// just enough frames to see the result. Others hold a button, inject goals through Gol, or let a
// whole match run to its time limit.
class G007_PongTest : public PongFixture {
};

TEST_F(G007_PongTest, GoalsStandEvenlyOnTheRingWithTheirPaddlesFacingTheCentre) {
    struct Caso {
        int n;
        std::vector<float> angulos;
    };
    // The first goal is at 240 and each next one 360 / n degrees less, without wrapping: for four
    // players 240, 150, 60 and then -30, not 330.
    const Caso casos[] = {{2, {240, 60}}, {3, {240, 120, 0}}, {4, {240, 150, 60, -30}}, {5, {240, 168, 96, 24, -48}}};
    for (const Caso& c : casos)
        for (int j = 0; j < c.n; ++j) EXPECT_FLOAT_EQ(G007_Pong::AnguloPorteria(j, c.n), c.angulos[size_t(j)]) << c.n << " " << j;
    G007_Pong& juego = Partida(3);
    EXPECT_EQ(juego.Total(), 3);
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const engine::Vector3 porteria = juego.porteriasGO->transform().GetChild(j)->position();
        EXPECT_NEAR(std::hypot(porteria.x, porteria.y), 3.7f, 1e-4f);
        EXPECT_NEAR(engine::Vec2::Magnitude(PosPala(j)), 3.1f, 1e-4f);
        // Local up toward the centre.
        const engine::Vector3 arriba = juego.Jugador(j)->transform().up();
        // The paddle's up is a unit vector and the goal is 3.7 from the centre, so the product
        // reaches -3.7 only when the two point exactly opposite ways.
        EXPECT_NEAR(arriba.x * porteria.x + arriba.y * porteria.y, -3.7f, 1e-3f);
    }
    // Goal 2 of 3 stands straight up.
    EXPECT_NEAR(juego.porteriasGO->transform().GetChild(2)->position().x, 0, 1e-4f);
}

TEST_F(G007_PongTest, NoBotsWhateverTheOptionsSay) {
    VariablesGlobales& globales = ArrancarDevice(2);
    globales.numeroBots = 4;
    EXPECT_EQ(Abrir().Total(), 2);
}

TEST_F(G007_PongTest, APaddleHeldAtTheEndOfItsReachStaysOneUnitFromItsRestPoint) {
    G007_Pong& juego = Partida(2);
    const engine::Vector2 reposo = juego.posicionesJugadores[0];
    Pulsar(0);
    StepFrames(1);
    // It moves in the frame the button goes down.
    EXPECT_GT(engine::Vec2::Distance(PosPala(0), reposo), 0.05f);
    StepFrames(60);
    EXPECT_NEAR(engine::Vec2::Distance(PosPala(0), reposo), 1.f, 1e-4f);
    const engine::Vector2 extremo = PosPala(0);
    // Holding on would leave the paddle at the end of its reach; a release and a new press send it
    // back the other way, past the rest point.
    Soltar(0);
    StepFrames(1);
    Pulsar(0);
    StepFrames(15);
    EXPECT_LT(engine::Vec2::Distance(PosPala(0), reposo), 0.5f);
    StepFrames(30);
    // The other end of the reach, on the same line.
    EXPECT_NEAR(engine::Vec2::Distance(PosPala(0), reposo), 1.f, 1e-4f);
    EXPECT_NEAR(engine::Vec2::Distance(PosPala(0), extremo), 2.f, 1e-3f);
    Soltar(0);
}

TEST_F(G007_PongTest, TheBallSpeedsUpByOneUnitASecondToTenThenByATenthToTwenty) {
    Partida(2, 600);
    Bola& bola = *Juego().bolaScript;
    StepFrames(2);
    EXPECT_NEAR(bola.velocidadActual, 0.5f, 0.1f);
    // Kept away from goals and paddles, the speed follows its curve.
    bola.velocidadActual = 9.9f;
    bola.aceleracionActual = bola.aceleracion;
    RbBola().SetPosition({0, 0});
    StepFrames(6);
    EXPECT_FLOAT_EQ(bola.aceleracionActual, 0.1f);
    const float antes = bola.velocidadActual;
    StepFrames(60);
    EXPECT_NEAR(bola.velocidadActual - antes, 0.1f, 0.01f);
    // One frame at 0.1 a second adds about 0.0017, enough to pass 20 from here, so the speed must
    // be cut to exactly 20.
    bola.velocidadActual = 19.999f;
    StepFrames(3);
    EXPECT_FLOAT_EQ(bola.velocidadActual, 20);
    // The body must really move at the speed the script holds.
    EXPECT_NEAR(engine::Vec2::Magnitude(RbBola().velocity()), 20, 0.01f);
}

TEST_F(G007_PongTest, TheRingTurnsTheBallTwoDegreesAtEachTouch) {
    const engine::Vector2 v = Bola::RotarVector({1, 0}, Bola::kGiroToro);
    EXPECT_NEAR(std::atan2(v.y, v.x) * 57.29578f, 2.f, 1e-4f);
    // Between goals 0 (240) and 1 (60) of two players, the ball sent at the ring at about 330 degrees.
    Partida(2, 600);
    StepFrames(2);
    const engine::Vector2 direccion = engine::Vec2::FromAngle(122.5f);
    // Position and velocity share one direction from the centre, so the ball meets the ring head
    // on. The bounce alone would send it straight back, and any angle left over is the added turn.
    RbBola().SetPosition(direccion * 3.5f);
    RbBola().SetVelocity(direccion * 3.f);
    Juego().bolaScript->velocidadActual = 3;
    // No acceleration, so the speed stays at 3 up to the touch.
    Juego().bolaScript->aceleracionActual = 0;
    // The product turns negative once the ball is heading back inward, which marks the bounce.
    ASSERT_TRUE(CorrerHasta([&] { return engine::Vec2::Dot(RbBola().velocity(), direccion) < 0; }, 1));
    StepFrames(1);
    const engine::Vector2 despues = engine::Vec2::Normalized(RbBola().velocity());
    // Bounced straight back and turned 2 degrees anticlockwise.
    EXPECT_NEAR(engine::Vec2::SignedAngle(-direccion, despues), 2.f, 0.3f);
    EXPECT_EQ(Juego().Goles(0) + Juego().Goles(1), 0);
}

TEST_F(G007_PongTest, AGoalCountsAgainstItsOwnerAndTheBallRestartsFromTheCentreAtHalfAUnit) {
    G007_Pong& juego = Partida(3, 600);
    StepFrames(2);
    // Straight at goal 2, the top one, its paddle moved aside.
    juego.Jugador(2)->transform().SetPosition({1.f, 3.1f, 0});
    RbBola().SetPosition({0, 2.8f});
    RbBola().SetVelocity({0, 5});
    // The script holds its own speed, so it is set to match the body's.
    juego.bolaScript->velocidadActual = 5;
    ASSERT_TRUE(CorrerHasta([&] { return juego.Goles(2) > 0; }, 1));
    EXPECT_EQ(juego.Goles(0) + juego.Goles(1), 0);
    EXPECT_LT(engine::Vec2::Magnitude(PosBola()), 0.1f);
    EXPECT_NEAR(juego.bolaScript->velocidadActual, 0.5f, 0.05f);
    StepFrames(3);
    // The restarted ball is already speeding up: three frames add about 0.05, which the tolerance
    // allows.
    EXPECT_NEAR(engine::Vec2::Magnitude(RbBola().velocity()), 0.5f, 0.1f);
}

TEST_F(G007_PongTest, TheFewestGoalsLetInLeadAndEqualCountsPutTheHigherPlayerFirst) {
    G007_Pong& juego = Partida(4, 3);
    // This gives counts of 2, 0, 1 and 0 for players 0 to 3. Players 1 and 3 tie at none, so 3
    // comes before 1, then 2, then 0.
    juego.Gol(0);
    juego.Gol(0);
    juego.Gol(2);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 5));
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_EQ(Orden(), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[3].puntuacion, 2);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    // The scoreboards show the counts.
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "0");
}

TEST_F(G007_PongTest, AGoalOfNoPlayerCountsNothing) {
    G007_Pong& juego = Partida(2);
    // Both numbers fall outside the two players, one above and one below, and must be ignored.
    juego.Gol(5);
    juego.Gol(-1);
    EXPECT_EQ(juego.Goles(0) + juego.Goles(1), 0);
}

TEST_F(G007_PongTest, ThePilotDefendingHisGoalLetsInFewerThanTheIdlePlayers) {
    G007_Pong& juego = Partida(3, 60);
    ASSERT_TRUE(CorrerHasta(
        [&] {
            // The pilot steers player 0 only while play is on; the other two never press a button.
            if (juego.jugando) Pilotar();
            return juego.terminado();
        },
        62));
    // Equal counts list the higher number first, so player 0 can lead only with strictly fewer
    // goals than both others.
    EXPECT_EQ(Orden().front(), 0);
    EXPECT_LT(juego.Goles(0), std::min(juego.Goles(1), juego.Goles(2)));
}

TEST_F(G007_PongTest, AHeadlessMatchEndsWithTheSameLineForTheSameSeed) {
    // Nobody presses a button here: the ball alone decides the match, which has a 20-second limit
    // and 22 seconds to finish in.
    ComprobarLineaHeadless(
        3, "AbrirMenuJuegoFinJuego", 4, [&]() -> G007_Pong& { return Partida(4, 20); },
        [&](G007_Pong& juego) { CorrerHasta([&] { return juego.terminado(); }, 22); });
}

}  // namespace
}  // namespace N007_Pong
