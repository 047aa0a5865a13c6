// The plane flight's rules: who flies, thrust and lift while held, the nose following the fall when let
// go, the speed cap, the mirror wrap at the sides, and bots that never press.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/state/VariablesGlobales.h"
#include "framework/controls/ControlBotones.h"
#include "framework/scoreboards/Marcadores.h"
#include "platform/core/GameObject.h"
#include "tests/games/shooters/022_Aviones/AvionesFixture.h"

namespace N022_Aviones {
namespace {

using engine::Vector2;

class G022_AvionesTest : public AvionesFixture {};

TEST_F(G022_AvionesTest, SingleIsOneHumanAndFiveBotsAtEveryLevel) {
    for (int nivel : {1, 10}) {
        G022_Aviones& juego = Single(nivel);
        ASSERT_EQ(juego.Total(), 6);
        EXPECT_EQ(juego.plazas().humanos, 1);
        EXPECT_EQ(Avion(0).gameObject().name, "Player0");
        EXPECT_FALSE(Avion(0).bot);
        for (int n = 1; n < 6; ++n) {
            EXPECT_EQ(Avion(n).gameObject().name, "Player" + std::to_string(n) + "Bot");
            EXPECT_TRUE(Avion(n).bot);
        }
        EXPECT_EQ(juego.arrayPuntos.size(), 6u);
    }
}

TEST_F(G022_AvionesTest, DeviceBotsFillUpToSixPlanesAndEachHumanBoardShowsZero) {
    struct Caso {
        int humanos, bots, planes;
    };
    for (const Caso& c : {Caso{2, 1, 3}, Caso{3, 5, 6}, Caso{6, 2, 6}, Caso{1, 0, 1}}) {
        G022_Aviones& juego = ConBots(c.humanos, c.bots);
        EXPECT_EQ(juego.Total(), c.planes) << c.humanos << " humans, " << c.bots << " bots";
        EXPECT_EQ(juego.plazas().humanos, c.humanos);
        for (int n = 0; n < c.humanos; ++n) EXPECT_EQ(juego.marcadores->TextoDeAsiento(juego.controlBotones->PosicionBoton(n)), "0");
    }
}

TEST_F(G022_AvionesTest, HeldTheNoseRisesAndTheLiftPushesUpTheScreenWhicheverWayItFlies) {
    struct Caso {
        float angulo;
        // Degrees the nose turns in one step: counter-clockwise facing right, clockwise facing left.
        float giro;
        // The sign of the push across the screen for a level nose (0: not checked).
        float signoX;
    };
    for (const Caso& c : {Caso{0, 0.8f, 1}, Caso{180, -0.8f, -1}, Caso{30, 0.8f, 0}, Caso{150, -0.8f, 0}}) {
        ConBots(1, 0);
        Poner(0, {0, 0}, c.angulo, {0, 0});
        Pulsar(0);
        Pasos(1);
        const float antes = c.angulo > 90 ? c.angulo - 360 : c.angulo;
        float despues = Angulo(0);
        if (c.angulo > 90 && despues > 0) despues -= 360;
        EXPECT_NEAR(despues - antes, c.giro, 1e-3f) << "nose at " << c.angulo;
        EXPECT_GT(Cuerpo(0).velocity().y, 0.f) << "nose at " << c.angulo << ": the plane climbs";
        if (c.signoX != 0) {
            EXPECT_GT(Cuerpo(0).velocity().x * c.signoX, 0.f) << "thrust along the nose";
        }
        Soltar(0);
    }
}

TEST_F(G022_AvionesTest, AHeldPlanePointingLeftKeepsClimbingAndTurnsClockwise) {
    ConBots(1, 0);
    Poner(0, {2, -1}, 180, {-2, 0});
    Pulsar(0);
    Pasos(50);
    EXPECT_GT(Avion(0).transform().position().y, -1 + 0.5f);
    EXPECT_NEAR(Angulo(0), 180 - 40, 0.5f) << "0.8 degrees clockwise a step, 50 steps";
}

TEST_F(G022_AvionesTest, LetGoTheNoseFollowsTheVerticalSpeedUnlessThePlaneIsAlmostStill) {
    struct Caso {
        float angulo;
        Vector2 v;
        // The turn expected from the speed the step starts with (0.5 degrees per unit, signed by the side).
        float giro;
    };
    for (const Caso& c : {Caso{0, {3, -2}, -1}, Caso{180, {-3, -2}, 1}, Caso{0, {3, 2}, 1}, Caso{20, {0.3f, 0.3f}, 0}}) {
        ConBots(1, 0);
        // Gravity off for the step, so the speed stays the one set.
        Cuerpo(0).SetGravityScale(0);
        Cuerpo(0).SetDrag(0);
        Poner(0, {0, 0}, c.angulo, c.v);
        Pasos(1);
        float giro = Angulo(0) - c.angulo;
        if (giro > 180) giro -= 360;
        if (giro < -180) giro += 360;
        EXPECT_NEAR(giro, c.giro, 1e-3f) << "nose at " << c.angulo << " moving " << c.v.x << ", " << c.v.y;
    }
}

TEST_F(G022_AvionesTest, SpeedIsCutBackToTheCapInTheSameDirection) {
    ConBots(1, 0);
    Cuerpo(0).SetGravityScale(0);
    Cuerpo(0).SetDrag(0);
    Poner(0, {0, 0}, 90, {0, 9});
    Pasos(1);
    EXPECT_NEAR(engine::Vec2::Magnitude(Cuerpo(0).velocity()), 6, 1e-3f);
    EXPECT_NEAR(Cuerpo(0).velocity().x, 0, 1e-3f);
}

TEST_F(G022_AvionesTest, APlaneBeyondAnEdgeMovingOutComesInAtTheOtherSideAndStaysThere) {
    G022_Aviones& juego = ConBots(1, 0);
    ASSERT_NEAR(juego.bordeIzquierdo, -juego.bordeDerecho, 1e-4f);
    Cuerpo(0).SetGravityScale(0);
    Cuerpo(0).SetDrag(0);
    const float x = juego.bordeDerecho + 0.1f;
    Poner(0, {x, 1}, 0, {2, 0});
    Pasos(1);
    // Mirrored before the step, then flown on by the step.
    const float paso = 2 * engine::Time::fixedDeltaTime();
    EXPECT_NEAR(Avion(0).transform().position().x, -x + paso, 1e-3f) << "moved in the same step";
    EXPECT_NEAR(Avion(0).transform().position().y, 1, 1e-3f);
    EXPECT_NEAR(Cuerpo(0).velocity().x, 2, 1e-3f) << "velocity kept";
    EXPECT_NEAR(Angulo(0), 0, 1e-3f) << "rotation kept";
    // Now beyond the left edge but moving inward: no flip back.
    Pasos(5);
    EXPECT_LT(Avion(0).transform().position().x, juego.bordeIzquierdo + 0.3f);
    EXPECT_GT(Avion(0).transform().position().x, -x);
    // The same at the left edge, moving left.
    Poner(0, {juego.bordeIzquierdo - 0.1f, 0}, 180, {-2, 0});
    Pasos(1);
    EXPECT_GT(Avion(0).transform().position().x, juego.bordeDerecho);
    Pasos(5);
    EXPECT_GT(Avion(0).transform().position().x, 0.f);
    // Beyond an edge but coming back in: left where it is.
    Poner(0, {juego.bordeDerecho + 0.5f, 0}, 180, {-2, 0});
    Pasos(1);
    EXPECT_GT(Avion(0).transform().position().x, juego.bordeDerecho);
}

TEST_F(G022_AvionesTest, BotsAndAHandedSeatNeverClimb) {
    VariablesGlobales& globales = ArrancarDevice(2);
    globales.numeroBots = 2;
    globales.EntregarAsientoAlBot(1);
    G022_Aviones& juego = Abrir();
    ASSERT_TRUE(juego.EsBot(1));
    for (int n : {1, 2, 3}) Poner(n, {-4.f + 2.5f * float(n), 1}, 0, {3, 0});
    Pulsar(1);
    Pasos(40);
    for (int n : {1, 2, 3}) {
        EXPECT_LT(Avion(n).transform().position().y, 1.f) << "plane " << n;
        EXPECT_LT(Angulo(n), 0.f) << "plane " << n << ": its nose follows its fall";
    }
    EXPECT_TRUE(juego.jugando) << "nothing ends the flight";
}

TEST_F(G022_AvionesTest, PlanesFlyThroughEachOtherButLandOnTheGround) {
    ConBots(2, 0);
    Poner(0, {0, 0}, 0, {4, 0});
    Poner(1, {1.5f, 0}, 180, {-4, 0});
    Pasos(30);
    EXPECT_GT(Avion(0).transform().position().x, 1.5f);
    EXPECT_LT(Avion(1).transform().position().x, 0.f);
    Pasos(300);
    EXPECT_GT(Avion(0).transform().position().y, -4.f) << "the ground holds a plane that never climbs";
}

}  // namespace
}  // namespace N022_Aviones
