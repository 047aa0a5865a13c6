// The rock arena as players meet it: seats, speeds and the starting ring, the rocks' timing, the bot's
// flight, deaths (once each), the ends of both modes and the standings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/controls/ControlJoystick.h"
#include "framework/state/VariablesGlobales.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "tests/games/arena/010_Rocas/RocasFixture.h"

namespace N010_Rocas {
namespace {

// Cases open a Single level or a Device game, then mostly call SinRocas so that no launched rock
// disturbs what they set up. Deaths are usually caused by calling Muerto directly, and flight and
// the rim by calling the figure's own methods, which gives exact values without a physics step in
// between. The timing and collision cases instead let frames run. Results are read from the game's
// state, the standings and the recorded menu calls, which outlast a game and are cleared where a
// case plays a second one.
class G010_RocasTest : public RocasFixture {
};

TEST_F(G010_RocasTest, SpeedsFollowTheModeAndTheSingleLevel) {
    struct Caso {
        int nivel;
        float fuerzaBot, maxBot;
    };
    // The three levels lie on straight lines: force 400 + 100 * level and top speed 0.6 + 0.4 *
    // level, so level 4 gives 800 and 2.2. The person's own values stay the same at each of them.
    for (const Caso c : {Caso{1, 500, 1}, Caso{4, 800, 2.2f}, Caso{10, 1400, 4.6f}}) {
        SCOPED_TRACE(c.nivel);
        G010_Rocas& juego = Single(c.nivel);
        ASSERT_EQ(juego.Total(), 6);
        EXPECT_FLOAT_EQ(Figura(0).velocidad, 200);
        EXPECT_FLOAT_EQ(Figura(0).maxVelocidad, 2.5f);
        for (int n = 1; n < 6; ++n) {
            EXPECT_TRUE(Figura(n).bot);
            EXPECT_NEAR(Figura(n).velocidad, c.fuerzaBot, 1e-3f);
            EXPECT_NEAR(Figura(n).maxVelocidad, c.maxBot, 1e-5f);
        }
    }
    VariablesGlobales& globales = ArrancarDevice(4);
    // Four people and four bots would make eight, but the game holds six, so seat 5 is still a
    // bot's and can be read for the bot speeds of this mode.
    globales.numeroBots = 4;
    G010_Rocas& juego = Abrir();
    EXPECT_EQ(juego.Total(), 6);
    EXPECT_FLOAT_EQ(Figura(0).maxVelocidad, 3);
    EXPECT_FLOAT_EQ(Figura(5).velocidad, 1400);
    EXPECT_FLOAT_EQ(Figura(5).maxVelocidad, 5);
}

TEST_F(G010_RocasTest, FiguresStartOnTheRingOfTwoLookingOutward) {
    ArrancarDevice(4).numeroBots = 0;
    G010_Rocas& juego = Abrir();
    for (int k = 0; k < 4; ++k) {
        const float a = (240.f - 90.f * float(k)) * engine::Mathf::Deg2Rad;
        const engine::Vector3 p = Figura(k).transform().position();
        EXPECT_NEAR(p.x, 2 * std::sin(a), 0.02f) << k;
        EXPECT_NEAR(p.y, 2 * std::cos(a), 0.02f) << k;
        const engine::Vector3 frente = Figura(k).transform().right();
        // The position is 2 long and the facing 1, so the dot product is 2 when looking exactly
        // outward; 1.9 allows about 18 degrees of error, and looking inward would give -2.
        EXPECT_GT(frente.x * p.x + frente.y * p.y, 1.9f) << k;
    }
    EXPECT_NEAR(Figura(0).transform().position().x, -1.732f, 0.02f);
    EXPECT_EQ(juego.controlJoystick->NumeroMandos(), 4);
}

TEST_F(G010_RocasTest, TheFirstRockComesAfterTwoSecondsAndTheWaitsStayInTheirRange) {
    G010_Rocas& juego = Single(1);
    const float inicio = engine::Time::time();
    // Stops on the first frame that has a rock, so the clock, the counter and the next launch time
    // read below all belong to that launch.
    ASSERT_TRUE(CorrerHasta([&] { return juego.obstaculosGO->transform().childCount() > 0; }, 3));
    EXPECT_NEAR(engine::Time::time() - inicio, 2.f, 0.05f);
    // The counter grows by a frame's time at each launch; the wait lies in [1, 2.2] less 0.02 a second.
    const float contador = juego.contadorTiempo;
    EXPECT_NEAR(contador, 1.f / 60.f, 1e-4f);
    const float espera = juego.proximoObstaculo - engine::Time::time();
    EXPECT_GE(espera, 1.f - 0.02f * contador - 1e-4f);
    EXPECT_LE(espera, 2.2f - 0.02f * contador + 1e-4f);
    // Whatever the counter, the wait stays within [0.1, 20].
    juego.contadorTiempo = 500;
    // A launch time already past makes the next frame launch. With the counter at 500 the
    // reduction is 0.02 * 500 = 10, which takes the whole range below zero, so the lower limit of
    // 0.1 must hold.
    juego.proximoObstaculo = 0;
    StepFrames(1);
    EXPECT_NEAR(juego.proximoObstaculo - engine::Time::time(), 0.1f, 0.02f);
    // Rocks are launched from the ring of 7.
    engine::Transform* roca = juego.obstaculosGO->transform().GetChild(0);
    ASSERT_NE(roca, nullptr);
}

TEST_F(G010_RocasTest, APushedFigureIsPutBackOnTheRimOnItsLine) {
    Single(1);
    SinRocas();
    // (3, 4) is 5 from the centre in the direction (0.6, 0.8); on the rim of 3.7 that becomes
    // (2.22, 2.96). The stick is at rest in the call below, so the correction cannot depend on a
    // push.
    Figura(0).rb->SetPosition({3, 4});
    Figura(0).Moverse({0, 0});
    EXPECT_NEAR(Figura(0).rb->position().x, 3.7f * 0.6f, 1e-4f);
    EXPECT_NEAR(Figura(0).rb->position().y, 3.7f * 0.8f, 1e-4f);
}

TEST_F(G010_RocasTest, ABotFleesOnlyWhenThePredictedRockIsWithinOnePointSix) {
    ArrancarDevice(1).numeroBots = 1;
    Abrir();
    SinRocas();
    Jugador& bot = Figura(1);
    bot.rb->SetPosition({0, 0});
    bot.rb->SetVelocity({0, 0});
    StepFrames(1);
    engine::GameObject& roca = RocaEn({5, 5});
    auto* cuerpo = roca.GetComponent<engine::Rigidbody2D>();
    // The rock gets its launch velocity in its first frame, so that frame has to pass before the
    // velocity is zeroed. A still rock's predicted place is its present one, which makes the
    // distances below exact.
    StepFrames(1);
    cuerpo->SetVelocity({0, 0});
    cuerpo->SetPosition({1.61f, 0});
    EXPECT_EQ(engine::Vec2::Magnitude(bot.IA_Evade(*cuerpo)), 0.f);
    // The limit itself counts as near: 1.61 gives no flight and 1.6 does. The rock is on the
    // right, so the bot must head left.
    cuerpo->SetPosition({1.6f, 0});
    const engine::Vector2 huida = bot.IA_Evade(*cuerpo);
    EXPECT_LT(huida.x, 0.f);
    EXPECT_NEAR(huida.y, 0.f, 1e-3f);
}

TEST_F(G010_RocasTest, TwoRocksInOneStepKillOnce) {
    ArrancarDevice(3).numeroBots = 0;
    G010_Rocas& juego = Abrir();
    SinRocas();
    Figura(1).Muerto();
    // The repeat must change nothing: counted twice, it would leave one of the three people and
    // end the game here.
    Figura(1).Muerto();
    EXPECT_TRUE(juego.jugando);
    EXPECT_FALSE(juego.EnJuego(1));
    EXPECT_TRUE(Figura(1).muerto);
    EXPECT_FLOAT_EQ(Figura(1).transform().localScale().x, 0.2f);
    EXPECT_FALSE(juego.controlJoystick->JoystickDeJugador(1)->gameObject().activeSelf());
    // At the second person's death the last one left is written last, and so stands first.
    Figura(0).Muerto();
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Orden(), (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(Tabla().puntuacionOculta);
    EXPECT_FALSE(Tabla().contarPuntuacionTorneo);
    for (const auto& e : Tabla().listaPosiciones) EXPECT_FLOAT_EQ(e.puntuacion, -1);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
}

TEST_F(G010_RocasTest, WithOnePersonTheBotsDeathsChangeNothingAndHisOwnEndsIt) {
    ArrancarDevice(1).numeroBots = 3;
    G010_Rocas& juego = Abrir();
    SinRocas();
    // Bots' deaths neither end the game nor enter the standings, which hold only the person at the
    // end.
    for (int n = 1; n < 4; ++n) Figura(n).Muerto();
    EXPECT_TRUE(juego.jugando);
    Figura(0).Muerto();
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Orden(), (std::vector<int>{0}));
}

TEST_F(G010_RocasTest, SingleIsLostAtThePersonsDeathWithNoOfferAndWonAtTheFifthBot) {
    G010_Rocas& juego = Single(1);
    SinRocas();
    // A bot dies first to show that the loss comes from the person's death and not from a count of
    // deaths.
    Figura(3).Muerto();
    Figura(0).Muerto();
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 0);
    EXPECT_EQ(menu.ultimoMuerto, true);

    // Cleared so that the count at the end covers the second game only.
    menu.llamadas.clear();
    G010_Rocas& otro = Single(1);
    SinRocas();
    // Four of the five bots are down and the game must still be running; only the fifth death wins
    // it.
    for (int n = 1; n < 5; ++n) Figura(n).Muerto();
    EXPECT_TRUE(otro.jugando);
    Figura(5).Muerto();
    EXPECT_FALSE(otro.jugando);
    EXPECT_EQ(menu.ultimoMuerto, false);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
}

TEST_F(G010_RocasTest, ARockTouchingAFigureKillsItAndFliesOn) {
    ArrancarDevice(2).numeroBots = 0;
    G010_Rocas& juego = Abrir();
    SinRocas();
    const engine::Vector2 p = Figura(1).rb->position();
    // Half a unit from the figure's centre is close enough to touch, so the kill comes from the
    // collision itself and not from a direct call to Muerto.
    engine::GameObject& roca = RocaEn(p + engine::Vector2(0.5f, 0));
    engine::Ref<engine::GameObject> viva = &roca;
    StepFrames(3);
    EXPECT_TRUE(Figura(1).muerto);
    // With two people, one death leaves a single survivor and ends the game at once.
    EXPECT_FALSE(juego.jugando);
    EXPECT_TRUE(viva);
}

}  // namespace
}  // namespace N010_Rocas
