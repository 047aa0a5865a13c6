// The flapper and its bot: orientation by seat, one flap per press from rest, the start blink, the
// bot's decision rule and pace, and a dead bot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/controls/ControlBotones.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "tests/games/section_runners/018_Flappy/FlappyFixture.h"

namespace N018_Flappy {
namespace {

class JugadorFlappyTest : public FlappyFixture {
protected:
    // Whether the bot flapped on this decision: a flap leaves the body at rest until the next step.
    bool Decide(JugadorFlappy& bot) {
        bot.rb->SetVelocity({0, -3});
        bot.UpdateBot();
        return bot.rb->velocity().y == 0;
    }
};

TEST_F(JugadorFlappyTest, PlayersSeatedOnTheFarSideFlyUpsideDownAndFlapDownward) {
    G018_Flappy& juego = ConBots(4, 0);
    StepFrames(1);
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        JugadorFlappy& jugador = Jugador(n);
        const bool lejos = juego.controlBotones->PosicionBoton(n) > 2;
        EXPECT_EQ(jugador.signo, lejos ? -1 : 1);
        EXPECT_EQ(jugador.transform().up().y < 0, lejos);
        EXPECT_FLOAT_EQ(jugador.rb->gravityScale(), lejos ? -2.f : 2.f);
        Poner(n, 0);
        jugador.Subir();
    }
    StepFrames(2);
    for (int n = 0; n < 4; ++n) EXPECT_GT(Jugador(n).rb->velocity().y * float(Jugador(n).signo), 0.f) << n;
    // Two of the four seats face the far side.
    int invertidos = 0;
    for (int n = 0; n < 4; ++n) invertidos += Jugador(n).signo < 0;
    EXPECT_EQ(invertidos, 2);
}

TEST_F(JugadorFlappyTest, HoldingTheButtonGivesOneFlapAndTheNextNeedsANewPress) {
    ConBots(2, 0);
    Intocable(0);
    Poner(0, 0);
    Pulsar(0);
    StepFrames(4);
    EXPECT_GT(Jugador(0).rb->velocity().y, 0.f);
    StepSeconds(0.6f);
    EXPECT_LT(Jugador(0).rb->velocity().y, 0.f);  // held all along: falling again
    Soltar(0);
    StepFrames(1);
    Pulsar(0);
    StepFrames(4);
    EXPECT_GT(Jugador(0).rb->velocity().y, 0.f);
}

TEST_F(JugadorFlappyTest, AFlapCancelsTheFallOrRiseBeforePushing) {
    ConBots(2, 0);
    Intocable(0);
    float comun = NAN;
    for (float antes : {-20.f, 0.f, 15.f}) {
        SCOPED_TRACE(antes);
        Poner(0, 0);
        Jugador(0).rb->SetVelocity({0, antes});
        Jugador(0).Subir();
        engine::Engine::Tick(engine::Time::fixedDeltaTime());
        const float despues = Jugador(0).rb->velocity().y;
        if (std::isnan(comun)) comun = despues;
        EXPECT_NEAR(despues, comun, 1e-3f);
        EXPECT_GT(despues, 3.5f);
    }
}

// The narrowest gap (the hardest Single level's, and the Device floor) leaves a flapper 1.14 of room;
// one flap from a standstill lifts him well under half of it.
TEST_F(JugadorFlappyTest, OneFlapRisesWellInsideTheNarrowestGap) {
    ConBots(1, 0);
    Intocable(0);
    const float diametro = 2 * Jugador(0).GetComponent<engine::CircleCollider2D>()->radius();
    const float holgura = G018_Flappy::kHuecoMinimoLimite - diametro;
    ASSERT_NEAR(G018_Flappy::HuecoNivel(30) - diametro, holgura, 1e-4f);
    EXPECT_NEAR(holgura, 1.14f, 1e-4f);
    Poner(0, 0);
    Jugador(0).rb->SetVelocity({0, 0});
    Jugador(0).Subir();
    float cima = 0;
    for (int k = 0; k < 60; ++k) {
        engine::Engine::Tick(engine::Time::fixedDeltaTime());
        cima = std::max(cima, Jugador(0).transform().position().y);
    }
    EXPECT_GT(cima, 0.35f);
    EXPECT_LT(cima, 0.6f);
    EXPECT_LT(cima, holgura / 2 + 0.1f);
}

TEST_F(JugadorFlappyTest, NobodyDiesDuringTheStartBlinkAndAPlayerOnTheGroundDiesRightAfterIt) {
    G018_Flappy& juego = ConBots(2, 0);
    const float inicio = engine::Time::time();
    StepSeconds(3.9f);
    EXPECT_TRUE(juego.EnJuego(0));
    EXPECT_TRUE(juego.EnJuego(1));
    EXPECT_TRUE(Jugador(0).parpadeando);
    ASSERT_TRUE(CorrerHasta([&] { return !juego.EnJuego(0); }, 1));
    EXPECT_LE(engine::Time::time() - inicio, 4.f + 3.f / 60.f);
    EXPECT_FALSE(Jugador(0).parpadeando);
}

TEST_F(JugadorFlappyTest, TheBotFlapsWhenItHasSunkMoreThanATwelfthOfTheGapBelowItsCentre) {
    G018_Flappy& juego = ConBots(1, 5);
    juego.jugando = false;
    StepFrames(1);
    // Find an upright bot and an upside-down one.
    JugadorFlappy* derecho = nullptr;
    JugadorFlappy* invertido = nullptr;
    for (int n = 1; n < 6; ++n) (Jugador(n).signo > 0 ? derecho : invertido) = &Jugador(n);
    ASSERT_NE(derecho, nullptr);
    ASSERT_NE(invertido, nullptr);
    for (engine::Transform* par : juego.tuberiasGO->transform().children()) par->SetPosition({100, 0, 0});
    struct Caso {
        JugadorFlappy* bot;
        float desde;  // his height relative to the gap's centre
        bool aleteaCasiSiempre;
    };
    // A gap of 3: he flaps once 0.25 below its centre.
    for (const Caso c : {Caso{derecho, -0.35f, true}, Caso{derecho, -0.15f, false}, Caso{derecho, 0.6f, false},
                         Caso{invertido, 0.35f, true}, Caso{invertido, 0.15f, false}, Caso{invertido, -0.6f, false}}) {
        SCOPED_TRACE(std::to_string(c.bot->signo) + " at " + std::to_string(c.desde));
        const float x = c.bot->transform().position().x;
        Tuberia& par = Par(x + 2, 1);
        c.bot->transform().SetPosition({x, 1 + c.desde, 0});
        int aleteos = 0;
        for (int k = 0; k < 300; ++k) aleteos += Decide(*c.bot);
        // A misjudgement (1 in 15 in Device) lets him sink further for that one decision.
        if (c.aleteaCasiSiempre) {
            EXPECT_GT(aleteos, 250);
            EXPECT_LT(aleteos, 300);
        } else {
            EXPECT_EQ(aleteos, 0);
        }
        par.transform().SetPosition({100, 0, 0});
    }
    // A pair already passed (0.8 behind him) is no target, and with none ahead he never flaps.
    derecho->transform().SetPosition({derecho->transform().position().x, -1, 0});
    for (engine::Transform* par : juego.tuberiasGO->transform().children())
        par->SetPosition({derecho->transform().position().x - 0.81f, 3, 0});
    for (int k = 0; k < 100; ++k) EXPECT_FALSE(Decide(*derecho));
}

TEST_F(JugadorFlappyTest, ABotDecidesEveryFiftyHundredthsWithJitterAndADeadBotStaysPut) {
    G018_Flappy& juego = ConBots(1, 1);
    JugadorFlappy& bot = Jugador(1);
    for (int k = 0; k < 200; ++k) {
        bot.UpdateBot();
        const float espera = bot.IA_proximoPaso - engine::Time::time();
        ASSERT_GE(espera, 0.035f - 1e-5f);
        ASSERT_LE(espera, 0.065f + 1e-5f);
    }
    StepSeconds(1);
    juego.Morir(bot.gameObject());
    const engine::Vector3 donde = bot.transform().position();
    const float proximo = bot.IA_proximoPaso;
    StepSeconds(2);
    EXPECT_FLOAT_EQ(bot.transform().position().y, donde.y);
    EXPECT_FLOAT_EQ(bot.IA_proximoPaso, proximo);
}

// The hardest Single level with the player's seat handed to the bot: on these seeds it lives through
// the whole countdown, misjudgements and all, and the level is won.
TEST_F(JugadorFlappyTest, TheBotOnThePlayersSeatWinsTheHardestLevelOnSomeSeeds) {
    for (const uint64_t semilla : {6u, 8u}) {
        SCOPED_TRACE(semilla);
        engine::Random::InitState(semilla);
        VariablesGlobales& globales = Arrancar();
        globales.tipoJugar = TipoJugar::single;
        globales.numeroJugadores = 1;
        globales.nivelSingle = 30;
        ASSERT_TRUE(globales.EntregarAsientoAlBot(0));
        G018_Flappy& juego = Abrir();
        ASSERT_TRUE(Jugador(0).bot);
        menu.llamadas.clear();
        ASSERT_TRUE(CorrerHasta([&] { return !juego.jugando; }, G018_Flappy::TiempoNivel(30) + 5));
        EXPECT_EQ(menu.llamadas, std::vector<std::string>{"AbrirMenuFinJuegoSingle"});
        EXPECT_EQ(menu.ultimoMuerto, false);
    }
}

}  // namespace
}  // namespace N018_Flappy
