// The rods under a player's button and under the bot, and the figures' kicks.
#include <gtest/gtest.h>

#include "framework/state/VariablesGlobales.h"
#include "games/sports/035_Futbolin/Futbolista.h"
#include "platform/core/Time.h"
#include "tests/games/sports/035_Futbolin/FutbolinFixture.h"

namespace N035_Futbolin {
namespace {

class PlayerFutbolinTest : public FutbolinFixture {};

TEST_F(PlayerFutbolinTest, APressHeldAgainstTheLimitStopsTheOutermostFigureThereAndAReleaseTurnsTheRodsRound) {
    Mesa(2);
    G035_Futbolin& juego = Abrir();
    PlayerFutbolin& yo = *juego.Player(0);
    // Rod 0 has the keeper alone, rod 3 four figures: both held up for 2 s at 6 u/s.
    Pulsar(0);
    StepFrames(120);
    EXPECT_NEAR(Rod(0).YArriba(), 2.8f, 1e-4f);
    EXPECT_NEAR(Rod(3).YArriba(), 2.8f, 1e-4f);
    Soltar(0);
    StepFrames(1);
    EXPECT_EQ(yo.sentido, -1);
    Pulsar(0);
    StepFrames(30);
    EXPECT_LT(Rod(0).YArriba(), 2.8f - 2.5f);
    StepFrames(120);
    EXPECT_NEAR(Rod(0).YAbajo(), -2.8f, 1e-4f);
    // Rods of the other player did not move.
    EXPECT_NEAR(Rod(4).transform().position().y, 0, 1e-6f);
    Soltar(0);
}

TEST_F(PlayerFutbolinTest, FiguresAreSpreadOverTheBar) {
    Mesa(2);
    Abrir();
    // Formation 0: 1, 3, 3, 4.
    EXPECT_NEAR(Rod(0).futbolistasGO->transform().GetChild(0)->localPosition().y, 0, 1e-5f);
    EXPECT_NEAR(Rod(1).YArriba(), 1.5f, 1e-5f);
    EXPECT_NEAR(Rod(3).YArriba(), 1.8f, 1e-5f);
    EXPECT_NEAR(Rod(3).YAbajo(), -1.8f, 1e-5f);
}

TEST_F(PlayerFutbolinTest, AKickFromBehindIsSentForwardWithTheSameHeight) {
    struct Caso {
        engine::Vector2 pelota;
        engine::Vector2 sentido;
        engine::Vector2 esperado;
    };
    const Caso casos[] = {
        {{-0.3f, 0.2f}, {1, 0}, {0.3f, 0.2f}},    // behind a local figure
        {{0.3f, -0.1f}, {1, 0}, {0.3f, -0.1f}},   // in front of it
        {{0.4f, 0.2f}, {-1, 0}, {-0.4f, 0.2f}},   // behind a visitor
        {{-0.4f, 0.2f}, {-1, 0}, {-0.4f, 0.2f}},  // in front of it
    };
    for (const Caso& c : casos) {
        const engine::Vector2 d = Futbolista::DireccionGolpeo({0, 0}, c.pelota, c.sentido);
        EXPECT_NEAR(d.x, c.esperado.x, 1e-6f);
        EXPECT_NEAR(d.y, c.esperado.y, 1e-6f);
    }
}

TEST_F(PlayerFutbolinTest, ABallMeetingAVisitorFigureIsDrivenTowardsTheLocalGoal) {
    Mesa(2);
    G035_Futbolin& juego = Abrir();
    ASSERT_TRUE(CorrerHasta([&] { return juego.balonEnJuego; }, 2.5f));
    // The serve's push lands in the next step.
    StepFrames(2);
    // The visitor keeper stands at x 4.8, y 0; the ball comes at it from the middle of the table.
    PonerBalon({3.9f, 0.1f}, {4, 0});
    StepFrames(20);
    EXPECT_LT(Balon().velocity().x, 0);
    EXPECT_LT(PosBalon().x, 4.5f);
}

TEST_F(PlayerFutbolinTest, BotLevelsSlowInDeviceSharperAlongSingle) {
    const NivelBot device = PlayerFutbolin::NivelDe(false, 1);
    EXPECT_FLOAT_EQ(device.frecuenciaReaccion, 0.5f);
    EXPECT_FLOAT_EQ(device.velocidadMando, 1);
    EXPECT_EQ(device.porcentajeError, 20);
    const NivelBot primero = PlayerFutbolin::NivelDe(true, 1);
    EXPECT_FLOAT_EQ(primero.frecuenciaReaccion, 0.4f);
    EXPECT_EQ(primero.porcentajeError, 29);
    const NivelBot ultimo = PlayerFutbolin::NivelDe(true, 30);
    EXPECT_NEAR(ultimo.frecuenciaReaccion, 0.11f, 1e-5f);
    EXPECT_NEAR(ultimo.velocidadMando, 4.48f, 1e-5f);
    EXPECT_EQ(ultimo.porcentajeError, 0);
}

TEST_F(PlayerFutbolinTest, ADeviceBotStandsStillBeforeTheServeThenCreepsAtOneUnitASecond) {
    Mesa(1, 1);
    G035_Futbolin& juego = Abrir();
    PlayerFutbolin& bot = *juego.Player(1);
    StepFrames(60);
    EXPECT_NEAR(Rod(4).transform().position().y, 0, 1e-6f);
    EXPECT_FLOAT_EQ(bot.velocidadMando, 1);
    ASSERT_TRUE(CorrerHasta([&] { return juego.balonEnJuego; }, 2.5f));
    // The serve's push lands in the next step.
    StepFrames(2);
    // No error: every reaction tracks. Ball far above the keeper: it creeps up.
    bot.IA_porcentajeError = 0;
    bot.IA_temporizadorReaccion = 0;
    juego.pelotaGO->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    PonerBalon({4.f, 2.5f});
    const float antes = Rod(4).transform().position().y;
    StepFrames(30);
    EXPECT_NEAR(Rod(4).transform().position().y - antes, 0.5f, 0.05f);
    EXPECT_TRUE(bot.IA_subiendo);
}

TEST_F(PlayerFutbolinTest, TheBotReachesTheBallExactlyWithinOneStepAndStaysPutWhenLevel) {
    Mesa(1, 1);
    G035_Futbolin& juego = Abrir();
    PlayerFutbolin& bot = *juego.Player(1);
    ASSERT_TRUE(CorrerHasta([&] { return juego.balonEnJuego; }, 2.5f));
    // The serve's push lands in the next step.
    StepFrames(2);
    juego.pelotaGO->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    StepFrames(1);
    bot.IA_subiendo = bot.IA_bajando = false;
    const float s = bot.velocidadMando * engine::Time::fixedDeltaTime();
    // The keeper (rod 4) is nearest a ball beside it, a little less than one step above.
    const float y0 = Rod(4).transform().position().y;
    PonerBalon({4.4f, y0 + 0.6f * s});
    StepFrames(1);
    bot.IA_Algoritmo2(4.8f, y0);
    EXPECT_NEAR(Rod(4).transform().position().y, y0 + 0.6f * s, 1e-5f);
    EXPECT_TRUE(bot.IA_subiendo);
    // Level: no move and the flag stays.
    const float y1 = Rod(4).transform().position().y;
    bot.IA_Algoritmo2(4.8f, juego.pelotaGO->transform().position().y);
    EXPECT_FLOAT_EQ(Rod(4).transform().position().y, y1);
    EXPECT_TRUE(bot.IA_subiendo);
}

TEST_F(PlayerFutbolinTest, AHandedSeatIsPlayedByTheBot) {
    Mesa(2).G035_TiempoJuego = 5;
    VariablesGlobales::instance->EntregarAsientoAlBot(0);
    G035_Futbolin& juego = Abrir();
    EXPECT_TRUE(juego.EsBot(0));
    ASSERT_TRUE(CorrerHasta([&] { return juego.balonEnJuego; }, 2.5f));
    // The serve's push lands in the next step.
    StepFrames(2);
    StepFrames(60);
    EXPECT_TRUE(juego.Player(0)->IA_preparado);
    EXPECT_NE(Rod(0).transform().position().y, 0.f);
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 6));
    EXPECT_EQ(Orden().size(), 2u);
}

}  // namespace
}  // namespace N035_Futbolin
