// The archers' rules: who plays, the rows, the stick's walk and charge, the bar and the shot's speed,
// the gravity of the upper row, hits and deaths counted once, the ends of both modes and the continue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/ui/Text.h"
#include "tests/games/sports/025_Arqueros/ArquerosFixture.h"

namespace N025_Arqueros {
namespace {

using engine::Vector2;

// Plays short games of archers frame by frame and checks lives, arrows, menus and rankings after
// each step. A test first opens a game with Single, ConBots or Device, and the helpers then act on
// that open game. Input comes in two ways: Empujar drives the stick as a person would, while Tiro
// puts an arrow straight into flight and RecibirFlechazo lands a hit with no arrow at all. The
// menu calls are recorded, which is how the tests see a game end and whether it was won.
class G025_ArquerosTest : public ArquerosFixture {
protected:
    // The stick reaches the game on the frame after the push.
    void Empujar(int n, Vector2 d, int frames = 1) {
        // The push stays on after the return, until a later call changes it. With the default of
        // 1, two frames are stepped and the game sees the push for one of them.
        Stick(n, d);
        StepFrames(frames + 1);
    }
    void Matar(int n) {
        // The count is read once, before the first hit, so exactly the remaining lives are taken
        // and an archer already at 0 is not touched.
        for (int k = Juego().Vidas(n); k > 0; --k) Juego().RecibirFlechazo(n);
    }
};

TEST_F(G025_ArquerosTest, SingleBotsGrowEveryFourLevels) {
    // Pairs of level and bots, matching 1 + (level - 1) / 4 in whole numbers: level 9 gives 1 + 8
    // / 4 = 3, and level 20 gives 1 + 19 / 4 = 5.
    const int esperados[][2] = {{1, 1}, {4, 1}, {5, 2}, {9, 3}, {13, 4}, {17, 5}, {20, 5}};
    for (const auto& caso : esperados) {
        G025_Arqueros& juego = Single(caso[0]);
        EXPECT_EQ(juego.plazas().bots, caso[1]) << "level " << caso[0];
        EXPECT_EQ(juego.Vidas(0), 5);
        EXPECT_FALSE(juego.textosCuentaAtras[0]->transform().parent()->gameObject().activeInHierarchy());
    }
    G025_Arqueros& nivel20 = Single(20);
    StepFrames(1);
    EXPECT_EQ(Arquero(1).IA_porcentajeAtaque, 39);
    EXPECT_NEAR(Arquero(1).IA_velocidadRotacion, -236.7f, 1e-3f);
    EXPECT_NEAR(Arquero(1).IA_velocidad, 1.76f, 1e-4f);
    EXPECT_NEAR(Arquero(1).IA_umbralDisparo, 16.2f, 1e-4f);
    (void)nivel20;
}

TEST_F(G025_ArquerosTest, DeviceFitsTheBotsInSixAndPutsEachPersonOnHisSide) {
    G025_Arqueros& juego = ConBots(4, 4);
    // Four people and four bots make eight, so two bots are left out. The loop below relies on
    // there being six archers.
    ASSERT_EQ(juego.Total(), 6);
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "60");
    int abajo = 0, arriba = 0;
    for (int n = 0; n < 6; ++n) {
        const float y = Arquero(n).transform().position().y;
        (y < 0 ? abajo : arriba)++;
        if (juego.EsHumano(n)) {
            // The stick's y on the screen runs against the world's y: above 0 is the lower side,
            // which must go with a row below 0.
            const bool ladoInferior = juego.controlJoystick->PosicionPantallaJoystick(n).y > 0;
            EXPECT_EQ(y < 0, ladoInferior) << "player " << n;
        }
        // The upper row hangs upside down half a unit under its rail.
        if (y > 0) {
            EXPECT_NEAR(Arquero(n).transform().up().y, -1, 1e-4f);
        }
    }
    EXPECT_EQ(abajo, 3);
    EXPECT_EQ(arriba, 3);
}

TEST_F(G025_ArquerosTest, TheStickWalksAndOnlyAPushUpOrDownFromRestCharges) {
    Device(2);
    PlayerArquero& a = Arquero(0);
    // Starting from the middle of the row leaves room to walk and makes the final x the distance
    // covered.
    a.transform().SetPosition({0, a.transform().position().y, 0});
    const float x0 = 0;
    // A diagonal push counts as walking. Half a second at about 0.707 a second gives roughly
    // -0.354, and the 0.05 leaves room for the odd frame.
    Empujar(0, Vector2(-0.7f, 0.7f), 31);
    EXPECT_EQ(a.estadoArquero, EstadoArquero::desplazando);
    EXPECT_NEAR(a.transform().position().x - x0, -0.707f * 0.5f, 0.05f) << "a unit a second along the stick's x";
    Empujar(0, {0, 1}, 5);
    EXPECT_EQ(a.estadoArquero, EstadoArquero::desplazando) << "walking until the stick rests";
    Empujar(0, {0, 0});
    EXPECT_EQ(a.estadoArquero, EstadoArquero::idle);
    // From rest, a push that leans more down than sideways charges, even with some x in it.
    Empujar(0, {0.5f, -0.8f});
    EXPECT_EQ(a.estadoArquero, EstadoArquero::disparando);
    EXPECT_TRUE(a.barraFuerzaScript->gameObject().activeSelf());
    Empujar(0, {0.9f, 0.1f});
    EXPECT_EQ(a.estadoArquero, EstadoArquero::disparando) << "moving the stick while charging changes nothing";
    // Letting the stick rest is what looses the arrow.
    Empujar(0, {0, 0});
    EXPECT_EQ(a.estadoArquero, EstadoArquero::idle);
    EXPECT_EQ(Volando().size(), 1u);
    Empujar(0, {0, 1}, 5);
    EXPECT_EQ(a.estadoArquero, EstadoArquero::idle) << "not within 0.5 s of the last shot";
    // The stick has been held up all this time, so charging starts by itself once the wait is
    // over, with no new push.
    StepSeconds(0.5f);
    EXPECT_EQ(a.estadoArquero, EstadoArquero::disparando);
}

TEST_F(G025_ArquerosTest, TheBarGivesTheShotsSpeedFromWeakestToFull) {
    Device(2);
    PlayerArquero& a = Arquero(0);
    Empujar(0, {0, 1});
    Empujar(0, {0, 0});
    ASSERT_EQ(Volando().size(), 1u);
    const Vector2 v0 = Volando()[0]->rb->velocity();
    EXPECT_LT(std::hypot(v0.x, v0.y), 0.5f) << "the weakest shot, 0.15, pulled by gravity for a frame";
    // Lets the 0.5 s between shots go by, or the next push would not charge.
    StepSeconds(0.6f);
    Stick(0, {0, 1});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(a.barraFuerzaScript->Mostrada(), 0.9f);
    Empujar(0, {0, 0});
    ASSERT_EQ(Volando().size(), 2u);
    // The first arrow is still in the air, so the fastest of the two is taken and their order in
    // the list does not matter.
    float mas = 0;
    for (Flecha* f : Volando()) mas = std::max(mas, std::hypot(f->rb->velocity().x, f->rb->velocity().y));
    EXPECT_NEAR(mas, 13.5f, 0.2f);
}

TEST_F(G025_ArquerosTest, AnArrowFromTheUpperRowFallsTowardTheTop) {
    Device(2);
    // Above and below the rows, where no archer stands.
    Flecha& arriba = Tiro(0, {0, 4}, {1, 0}, 5);
    // Both arrows name archer 0 and leave level at the same speed, so only the height they start
    // from tells them apart.
    Flecha& abajo = Tiro(0, {0, -4}, {1, 0}, 5);
    // A negative gravity scale pulls upward, so the level shot above the rows gains a positive y
    // speed.
    EXPECT_LT(arriba.rb->gravityScale(), 0);
    EXPECT_GT(abajo.rb->gravityScale(), 0);
    StepSeconds(0.3f);
    EXPECT_GT(arriba.rb->velocity().y, 0);
    EXPECT_LT(abajo.rb->velocity().y, 0);
}

TEST_F(G025_ArquerosTest, ArrowsHurtRivalsOnlyAndABotsArrowSticksHarmlessInABot) {
    G025_Arqueros& juego = ConBots(1, 2);
    const Vector2 bot1 = Arquero(1).transform().position2D();
    Tiro(2, bot1 - Vector2(1, 0), {1, 0}, 6);
    StepFrames(12);
    EXPECT_EQ(juego.Vidas(1), 5) << "bot on bot";
    Tiro(1, bot1, {1, 0}, 6);
    StepFrames(3);
    EXPECT_EQ(juego.Vidas(1), 5) << "its own arrow";
    ASSERT_FALSE(Volando().empty()) << "it flies on";
    // The same flight as the first one, but shot by the person. It costs a life, which shows that
    // the bot's arrow did no harm because of who shot it and not because it missed. The position
    // is read again since the bot may have walked.
    Tiro(0, Arquero(1).transform().position2D() - Vector2(1, 0), {1, 0}, 6);
    StepFrames(12);
    EXPECT_EQ(juego.Vidas(1), 4);
}

TEST_F(G025_ArquerosTest, DeviceEndsAtTheSecondLastHumanAndADeadArcherTakesNoMore) {
    G025_Arqueros& juego = ConBots(3, 1);
    Matar(3);
    EXPECT_FALSE(Arquero(3).gameObject().activeSelf());
    Juego().RecibirFlechazo(3);
    EXPECT_EQ(juego.Vidas(3), 0) << "never below 0";
    // Player 0 loses one of five lives, which is why the winner's score below is 4.
    Juego().RecibirFlechazo(0);
    Matar(1);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 0);
    Matar(2);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    // The survivor comes first. Players 1 and 2 both ended on 0 lives and stand in number order,
    // although 2 fell later.
    EXPECT_EQ(Orden(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 4);
    EXPECT_FALSE(Tabla().puntuacionOculta);
}

TEST_F(G025_ArquerosTest, TwoArrowsInTheLastBotInOneStepWinOnceAndNotFalsely) {
    G025_Arqueros& juego = Single(5);
    ASSERT_EQ(juego.plazas().bots, 2);
    // Leaves the bot one life of five, so either arrow alone would kill it.
    for (int k = 0; k < 4; ++k) Juego().RecibirFlechazo(1);
    const Vector2 p = Arquero(1).transform().position2D();
    // A bot that walked could meet one arrow before the other. Standing still, it is one unit from
    // each, and both come at speed 6.
    Arquero(1).IA_velocidad = 0;
    Tiro(0, p - Vector2(1, 0), {1, 0}, 6);
    Tiro(0, p + Vector2(1, 0), {-1, 0}, 6);
    StepFrames(12);
    // Counting both arrows would give two deaths, equal to the number of bots, and the level would
    // be won with one still standing.
    EXPECT_EQ(juego.muertosBotSingle, 1) << "one death for one bot";
    EXPECT_TRUE(juego.jugando) << "the second bot is still in play";
    Matar(2);
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuFinJuegoSingle"}));
    EXPECT_EQ(menu.ultimoMuerto, false);
}

TEST_F(G025_ArquerosTest, ArrowsStuckInAFallenArcherStillGoBackAfterSixSeconds) {
    ConBots(2, 1);
    const Vector2 p = Arquero(2).transform().position2D();
    Flecha& f = Tiro(0, p - Vector2(1, 0), {1, 0}, 6);
    StepFrames(12);
    ASSERT_TRUE(f.clavada());
    EXPECT_EQ(f.transform().parent(), &Arquero(2).transform());
    // A stuck arrow riding in the archer scores nothing more against another.
    Arquero(2).transform().SetPosition({Arquero(1).transform().position().x, Arquero(1).transform().position().y, 0});
    // The archer was moved through his transform, so physics must be told before the next step
    // looks for contacts.
    engine::Physics2D::SyncTransforms();
    StepFrames(3);
    EXPECT_EQ(Juego().Vidas(1), 5);
    Matar(2);
    // The arrow is a child of the archer and goes inactive in the scene with him, yet its own flag
    // stays set. The checks below therefore prove that the arrow itself was put away and handed
    // back.
    ASSERT_FALSE(Arquero(2).gameObject().activeSelf());
    StepSeconds(6.1f);
    EXPECT_FALSE(f.gameObject().activeSelf());
    EXPECT_EQ(f.transform().parent(), &Juego().flechasGO->transform());
}

TEST_F(G025_ArquerosTest, SingleContinueGivesThreeLivesAndASecondDeathLoses) {
    G025_Arqueros& juego = Single(1);
    Matar(0);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_TRUE(Arquero(0).gameObject().activeSelf());
    juego.ContinuarJuego();
    EXPECT_EQ(juego.Vidas(0), 3);
    // Three hits this time, as Matar reads the lives left after the continue.
    Matar(0);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
    EXPECT_EQ(menu.ultimoMuerto, true);
}

// The pilot plays player 0 until the level ends, taking the continue if it is offered; true when won.
class G025_PilotoTest : public G025_ArquerosTest, public testing::WithParamInterface<int> {
protected:
    // Plays at most two runs of up to 240 s each. A win, a timeout or a loss with no continue
    // offered ends the loop at once, and the second run ends it whatever its result, so the
    // continue is taken once at most.
    bool Ganar(G025_Arqueros& juego) {
        for (int intento = 0; intento < 2; ++intento) {
            const bool fin = CorrerHasta(
                [&] {
                    if (juego.terminado()) return true;
                    // The target is chosen again on each call, so the pilot moves on when a bot
                    // falls.
                    Pilotar(0, MasCercano(0));
                    return false;
                },
                240);
            if (!fin || menu.ultimoMuerto != true || Veces("AbrirMenuRewarded") == 0 || intento > 0) break;
            juego.ContinuarJuego();
        }
        return menu.ultimoMuerto == false;
    }
};

// One bot at level 1, five (the most) at levels 17 to 20; bots' arrows fly at the pilot all along.
TEST_P(G025_PilotoTest, APilotWinsTheLevelUnderFire) {
    G025_Arqueros& juego = Single(GetParam());
    EXPECT_TRUE(Ganar(juego)) << "bots down " << juego.muertosBotSingle;
}
INSTANTIATE_TEST_SUITE_P(Niveles, G025_PilotoTest, testing::Values(1, 20));

TEST_F(G025_ArquerosTest, AHeadlessGameEndsWithTheSameLineForTheSameSeed) {
    // The limit of 70 s is longer than the 60 s on the clock, so a game that no one wins earlier
    // can still run to its end.
    ComprobarLineaHeadless(
        3, "AbrirMenuJuegoFinJuego", 2, [&]() -> G025_Arqueros& { return ConBots(2, 2); },
        [&](G025_Arqueros& juego) { CorrerHasta([&] { return juego.terminado(); }, 70); });
}

}  // namespace
}  // namespace N025_Arqueros
