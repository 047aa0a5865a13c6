// The coin grab: the hands on the ring, the weighted bag, the object's timing, grab, miss and
// too-early presses, the coins, the end at 0 and the headless line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/state/VariablesGlobales.h"
#include "games/sports/008_Coger/BuildG008Scene.h"
#include "games/sports/008_Coger/G008_Coger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace N008_Coger {
namespace {

// Every match here opens through Partida, which sets the shared globals before the scene reads its
// players. A test then steps frames until the object reaches the state it needs, presses seats,
// and reads coins, hand states and colours straight from the game. HastaObjeto may let many
// objects pass before the wanted kind shows, and Tocar makes one press and release for a list of
// seats. The end of a game is read from the recorded menu calls and the ranking table.
class G008_CogerTest : public testing_support::EscenaJuegoFixture<G008_Coger> {
protected:
    G008_CogerTest() : EscenaJuegoFixture("G008_Coger", BuildG008Scene) {}
    G008_Coger& Juego() override { return *G008_Coger::instance; }
    // The settings go in after ArrancarDevice hands over the globals and before Abrir opens the
    // scene. Three bots are set on purpose alongside the human count: the test with four humans
    // still expects exactly four hands, so bots must not add seats here.
    G008_Coger& Partida(int humanos, int monedas = 12) {
        VariablesGlobales& globales = ArrancarDevice(humanos);
        globales.numeroBots = 3;
        globales.G008_Coins = monedas;
        return Abrir();
    }
    bool Mostrado() { return Juego().estadoObjeto == EstadosObjeto::mostrado; }
    // Runs until the object is shown, of a kind when asked.
    void HastaObjeto(int tipo = -1) {
        // An unwanted kind is left to expire untouched, so coins stay as they were. Kinds 3 to 5
        // come once in twelve draws; with independent draws, missing one 200 times in a row has a
        // chance of about 3 in 100 million.
        for (int vez = 0; vez < 200; ++vez) {
            ASSERT_TRUE(CorrerHasta([&] { return Mostrado(); }, 4));
            if (tipo < 0 || Juego().indiceSprite == tipo) return;
            // Without waiting for the object to hide, the next pass would find the same one still
            // shown and use up its turns at once. Three seconds cover the two it stays.
            ASSERT_TRUE(CorrerHasta([&] { return !Mostrado(); }, 3));
        }
        FAIL() << "no object of kind " << tipo;
    }
    // All the presses are made before the first frame steps, so several seats land in the same
    // frame. The second frame lets the game see the release, so a later tap counts as a new press.
    void Tocar(const std::vector<int>& asientos) {
        for (int n : asientos) Pulsar(n);
        StepFrames(1);
        for (int n : asientos) Soltar(n);
        StepFrames(1);
    }
};

TEST_F(G008_CogerTest, TheHandsStandOnTheRingFacingTheCentreAndStartWithTheSameCoins) {
    G008_Coger& juego = Partida(4, 7);
    ASSERT_EQ(juego.Total(), 4);
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 p = juego.Jugador(i)->transform().position();
        EXPECT_NEAR(std::hypot(p.x, p.y), 2.2f, 1e-4f);
        const engine::Vector3 arriba = juego.Jugador(i)->transform().up();
        // The dot product of a unit vector with a position 2.2 from the centre is -2.2 only when
        // the vector points straight back at the centre.
        EXPECT_NEAR(arriba.x * p.x + arriba.y * p.y, -2.2f, 1e-3f);
        EXPECT_EQ(juego.Monedas(i), 7);
        EXPECT_EQ(juego.DibujoMano(i)->color, VariablesGlobales::instance->ColorJugador(i));
    }
    // Player 0 at 240 degrees clockwise from up: lower left.
    EXPECT_LT(juego.Jugador(0)->transform().position().x, 0);
    // On a ring of radius 2.2, x is 2.2 sin 240 = -1.9 and y is 2.2 cos 240 = -1.1.
    EXPECT_LT(juego.Jugador(0)->transform().position().y, 0);
}

TEST_F(G008_CogerTest, TheBagDrawsLosingObjectsThreeTimesInFour) {
    G008_Coger& juego = Partida(2);
    std::map<int, int> veces;
    constexpr int kVeces = 12000;
    for (int k = 0; k < kVeces; ++k) veces[juego.aleatorios.ObtenerAleatorio()]++;
    // Expected counts are 3000 for each of kinds 0 to 2 and 1000 for each of kinds 3 to 5. The
    // margins of 200 and 120 are about four standard deviations, so a change of weights shows
    // while ordinary scatter passes.
    for (int tipo = 0; tipo < 3; ++tipo) EXPECT_NEAR(veces[tipo], kVeces * 3 / 12, 200) << tipo;
    for (int tipo = 3; tipo < 6; ++tipo) EXPECT_NEAR(veces[tipo], kVeces / 12, 120) << tipo;
}

TEST_F(G008_CogerTest, AnObjectComesOneToThreeSecondsOnAndStaysTwoSecondsUnclaimed) {
    G008_Coger& juego = Partida(2);
    // timeObjeto is a moment on the game clock, not a duration, so the current time is taken off
    // to get the wait.
    const float espera = juego.timeObjeto - engine::Time::time();
    EXPECT_GE(espera, 1.f - 1e-4f);
    EXPECT_LE(espera, 3.f + 1e-4f);
    EXPECT_FLOAT_EQ(juego.timeEsconderObjeto - juego.timeObjeto, 2);
    ASSERT_TRUE(CorrerHasta([&] { return Mostrado(); }, 3.2f));
    EXPECT_TRUE(juego.objetoGO->activeSelf());
    const float desde = engine::Time::time();
    ASSERT_TRUE(CorrerHasta([&] { return !Mostrado(); }, 2.2f));
    EXPECT_NEAR(engine::Time::time() - desde, 2.f, 0.05f);
    EXPECT_FALSE(juego.objetoGO->activeSelf());
}

TEST_F(G008_CogerTest, AGrabChangesTheGrabbersCoinsByTheKindAndAPressDuringTheGrabIsAMiss) {
    G008_Coger& juego = Partida(3);
    HastaObjeto(4);
    Pulsar(1);
    StepFrames(1);
    // Kind 4 is worth three coins: 12 + 3 = 15.
    EXPECT_EQ(juego.Monedas(1), 15);
    EXPECT_EQ(juego.estadoObjeto, EstadosObjeto::cogido);
    EXPECT_EQ(juego.arrayEstados[1], EstadosMano::coger);
    // Player 2 during the 0.2 s after the grab: a miss, no coins.
    Pulsar(2);
    StepFrames(1);
    EXPECT_EQ(juego.arrayEstados[2], EstadosMano::coger);
    EXPECT_EQ(juego.Monedas(2), 12);
    Soltar(1);
    Soltar(2);
    StepFrames(12);
    // The grab is over: the object gone, the grabber's hand grey for a moment.
    EXPECT_EQ(juego.estadoObjeto, EstadosObjeto::oculto);
    EXPECT_EQ(juego.arrayEstados[1], EstadosMano::idle);
    EXPECT_EQ(juego.DibujoMano(1)->color, engine::Color::grey());
    StepFrames(15);
    EXPECT_EQ(juego.DibujoMano(1)->color, VariablesGlobales::instance->ColorJugador(1));
    EXPECT_EQ(juego.arrayEstados[2], EstadosMano::idle);
}

TEST_F(G008_CogerTest, TwoPressesInOneFrameGiveOneGrabAndOneMissByTheShuffledOrder) {
    std::map<int, int> gana;
    for (int vez = 0; vez < 12; ++vez) {
        G008_Coger& juego = Partida(2);
        HastaObjeto();
        Pulsar(0);
        Pulsar(1);
        StepFrames(1);
        // The winner is told by a count that moved from the starting 12, which works because
        // whichever kind is shown changes the grabber's coins.
        const bool cero = juego.Monedas(0) != 12;
        const bool uno = juego.Monedas(1) != 12;
        EXPECT_NE(cero, uno) << vez;
        EXPECT_EQ(juego.arrayEstados[0], EstadosMano::coger);
        EXPECT_EQ(juego.arrayEstados[1], EstadosMano::coger);
        gana[cero ? 0 : 1]++;
        Soltar(0);
        Soltar(1);
    }
    // Neither seat always wins the tie.
    EXPECT_GT(gana[0], 0);
    // If each order were an even toss, all twelve ties would fall to one seat about once in 2048
    // runs.
    EXPECT_GT(gana[1], 0);
}

TEST_F(G008_CogerTest, APressTooEarlyBlocksTheHandUntilTwoSecondsAfterTheLastTap) {
    G008_Coger& juego = Partida(2);
    ASSERT_FALSE(Mostrado());
    Tocar({0});
    EXPECT_EQ(juego.arrayEstados[0], EstadosMano::esperar);
    StepFrames(60);
    // This second tap comes while the hand is still blocked and starts the two seconds again, so
    // the wait below is measured from here and not from the first tap.
    Tocar({0});
    const float ultimo = engine::Time::time();
    ASSERT_TRUE(CorrerHasta([&] { return juego.arrayEstados[0] == EstadosMano::idle; }, 3));
    EXPECT_NEAR(engine::Time::time() - ultimo, 2.f, 0.1f);
    // A blocked hand grabs nothing even when the object is there.
    const auto pocoAntes = [&] {
        const float falta = juego.timeObjeto - engine::Time::time();
        return !Mostrado() && falta > 0 && falta < 0.3f;
    };
    // Tapping less than 0.3 s before the object shows keeps the two-second block running when it
    // appears. Six seconds leave room for an object already on show to expire and the next wait to
    // pass.
    ASSERT_TRUE(CorrerHasta(pocoAntes, 6));
    Tocar({1});
    HastaObjeto();
    Tocar({1});
    EXPECT_EQ(juego.Monedas(1), 12);
}

TEST_F(G008_CogerTest, CoinsHaveNoCeilingAndTheFirstDownToZeroWinsTwoSecondsLater) {
    G008_Coger& juego = Partida(3, 2);
    HastaObjeto(5);
    Tocar({2});
    EXPECT_EQ(juego.Monedas(2), 6);
    // A losing kind that takes more than the two coins seat 1 holds, so the count has to be
    // clamped.
    HastaObjeto(0);
    Tocar({1});
    // Below 0 stops at 0 and ends the game.
    EXPECT_EQ(juego.Monedas(1), 0);
    EXPECT_FALSE(juego.jugando);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 0);
    ASSERT_TRUE(CorrerHasta([&] { return Veces("AbrirMenuJuegoFinJuego") > 0; }, 2.2f));
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    // Fewest coins first.
    EXPECT_EQ(Orden(), (std::vector<int>{1, 0, 2}));
    // The ranking score is the coins left: seat 1 has 0, seat 0 still has its 2 and seat 2 has 6.
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 0);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
}

TEST_F(G008_CogerTest, EqualCoinsPutTheHigherPlayerFirst) {
    G008_Coger& juego = Partida(3, 1);
    // Kind 2 takes at least the single coin seat 0 holds, while seats 1 and 2 stay tied on one.
    HastaObjeto(2);
    Tocar({0});
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 2.5f));
    EXPECT_EQ(Orden(), (std::vector<int>{0, 2, 1}));
}

TEST_F(G008_CogerTest, AGameOfTapsEndsWithTheSameLineForTheSameSeed) {
    ComprobarLineaHeadless(
        4, "AbrirMenuJuegoFinJuego", 3, [&]() -> G008_Coger& { return Partida(3, 4); },
        [&](G008_Coger& juego) {
            // Each seat taps in turn, a moment after the object shows.
            for (int k = 0; k < 400 && !juego.terminado(); ++k) {
                // The wait also ends on terminado, since no object need show again once a hand is
                // down to zero.
                CorrerHasta([&] { return Mostrado() || juego.terminado(); }, 4);
                // The delay runs 6, 7, 8 frames with the seat, fixed by k alone, so each run gets
                // the same input.
                StepFrames(6 + k % 3);
                Tocar({k % 3});
                CorrerHasta([&] { return juego.terminado(); }, 0.3f);
            }
        });
}

}  // namespace
}  // namespace N008_Coger
