// The turns of the arithmetic game: answers, timeouts, eliminations, the end and its standings.
#include "games/puzzles/004_OperacionesTurnos/G004_OperacionesTurnos.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "tests/games/puzzles/004_OperacionesTurnos/OperacionesFixture.h"

namespace N004_OperacionesTurnos {
namespace {

using OperacionesTest = OperacionesFixture;

// Plays the arithmetic game through taps on its answer buttons and checks who is on turn, who is
// still in and how the game ends. Device opens the scene for a number of players, Responder taps a
// right or a wrong answer, and SiguientePregunta runs frames until the next clock starts or the
// game is over. That wait has to come between two answers, because taps made while a result shows
// are not judged. The starting player is read from the game rather than assumed, so expected turns
// are worked out from him.
TEST_F(OperacionesTest, ARightAnswerScoresAndPassesTheTurn) {
    G004_OperacionesTurnos& juego = Device(4);
    const int primero = juego.jugadorActual;
    ASSERT_TRUE(juego.temporizadorActivado);
    Responder(true);
    EXPECT_EQ(juego.Puntos(primero), 1);
    EXPECT_EQ(Tabs().Puntuacion(primero), "1");
    // The turn passes at the answer itself, while the result is still showing; from player 3 it
    // wraps to 0.
    EXPECT_EQ(juego.jugadorActual, (primero + 1) % 4);
    EXPECT_EQ(Tabs().PlayerActual(), juego.jugadorActual);
    EXPECT_TRUE(juego.panelResultadosGO->activeSelf());
    EXPECT_FALSE(juego.fondoTemporizador->activeSelf());
    SiguientePregunta();
    EXPECT_FALSE(juego.panelResultadosGO->activeSelf());
    EXPECT_TRUE(juego.temporizadorActivado);
}

TEST_F(OperacionesTest, PressesDuringTheResultAndWithNoButtonAreNotJudged) {
    G004_OperacionesTurnos& juego = Device(3);
    const int primero = juego.jugadorActual;
    Responder(true);
    const int siguiente = juego.jugadorActual;
    // The result shows: a wrong answer now would put the next player out before his question.
    Tocar(Boton(0));
    // The four answers differ, so at most one of these two buttons is right. If taps were judged
    // here, at least one would be wrong and put `siguiente` out.
    Tocar(Boton(1));
    EXPECT_TRUE(juego.EnJuego(siguiente));
    EXPECT_EQ(juego.Puntos(primero), 1);
    SiguientePregunta();
    // No button: the clock goes on.
    juego.ClickResultado(nullptr);
    EXPECT_TRUE(juego.temporizadorActivado);
    EXPECT_TRUE(juego.fondoTemporizador->activeSelf());
}

TEST_F(OperacionesTest, AWrongAnswerOrTheClockPutsThePlayerOut) {
    G004_OperacionesTurnos& juego = Device(4);
    const int primero = juego.jugadorActual;
    Responder(false);
    EXPECT_FALSE(juego.EnJuego(primero));
    EXPECT_FALSE(Tabs().Pestana(primero)->activeSelf());
    EXPECT_EQ(juego.jugadorActual, (primero + 1) % 4);
    SiguientePregunta();

    // Nobody answers: out after 8 s, the bar left full through the result.
    const int segundo = juego.jugadorActual;
    // 7.9 s and then 0.2 s more fall either side of the 8 s limit, so the player must still be in
    // at the first check and out at the second.
    StepSeconds(7.9f);
    EXPECT_TRUE(juego.EnJuego(segundo));
    EXPECT_LT(juego.imageTemporizador->fillAmount, 1.f);
    StepSeconds(0.2f);
    EXPECT_FALSE(juego.EnJuego(segundo));
    EXPECT_TRUE(juego.fondoTemporizador->activeSelf());
    EXPECT_FLOAT_EQ(juego.imageTemporizador->fillAmount, 1.f);
    EXPECT_EQ(juego.jugadorActual, (segundo + 1) % 4);
    // One player went out by a wrong answer and one by the clock, which leaves two tabs of four.
    EXPECT_EQ(Tabs().NumeroPlayersActivos(), 2);
}

TEST_F(OperacionesTest, WithTwoPlayersTheFirstOutEndsItAndTheSurvivorLeads) {
    G004_OperacionesTurnos& juego = Device(2);
    const int primero = juego.jugadorActual;
    Responder(true);
    SiguientePregunta();
    Responder(true);
    SiguientePregunta();
    Responder(true);  // the first player has 2 right answers, the other 1
    SiguientePregunta();
    // With two players the indices are 0 and 1, so 1 - primero is the other one. He has one right
    // answer and now gives a wrong one.
    ASSERT_EQ(juego.jugadorActual, 1 - primero);
    Responder(false);
    // The game stops being played at the wrong answer, but it counts as finished only after the
    // result has been shown for about a second.
    EXPECT_FALSE(juego.jugando);
    EXPECT_FALSE(Terminado()) << "the result shows first";
    StepSeconds(1.1f);
    ASSERT_TRUE(Terminado());
    // Comparing the whole list also proves that the end menu was opened just once.
    EXPECT_EQ(menu.llamadas, (std::vector<std::string>{"AbrirMenuJuegoFinJuego"}));
    EXPECT_EQ(Orden(), (std::vector<int>{primero, 1 - primero}));
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 2);
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[1].puntuacion, 1);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    EXPECT_TRUE(Tabla().contarPuntuacionTorneo);
    // After the end nothing is judged.
    Tocar(Boton(0));
    EXPECT_EQ(menu.llamadas.size(), 1u);
}

TEST_F(OperacionesTest, AStrongerPlayerGetsLargerOperands) {
    G004_OperacionesTurnos& juego = Device(2);
    const int primero = juego.jugadorActual;
    // The first player reaches 4 right answers while the other keeps answering too.
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        Responder(true);
        SiguientePregunta();
    }
    ASSERT_EQ(juego.jugadorActual, primero);
    ASSERT_EQ(juego.Puntos(primero), 4);
    int mayor = 0;
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        // Turns alternate, so four of these eight questions belong to the first player, asked at
        // scores 4, 5, 6 and 7, all in the size below 100. Eight operands all under 10 would be
        // very unlikely.
        if (juego.jugadorActual == primero)
            mayor = std::max({mayor, juego.operacionActual.operador1, juego.operacionActual.operador2});
        Responder(true);
        SiguientePregunta();
    }
    EXPECT_GE(mayor, 10) << "operands from 0 to 99 past a score of 3";
    EXPECT_LT(mayor, 1000);
}

TEST_F(OperacionesTest, TheLevelOptionIsHeldToSumsAndSubtractions) {
    // Values below 0 act as 0 and give sums only; from 1 up there are two types, so 2 gives no
    // more than 1 does.
    EXPECT_EQ(G004_OperacionesTurnos::TiposGenerados(-3), 1);
    EXPECT_EQ(G004_OperacionesTurnos::TiposGenerados(0), 1);
    EXPECT_EQ(G004_OperacionesTurnos::TiposGenerados(1), 2);
    EXPECT_EQ(G004_OperacionesTurnos::TiposGenerados(2), 2);
    // The option is set after the start and before Abrir, so that it is in place when the scene
    // opens.
    ArrancarDevice(3).G004_NivelJuego = 2;
    G004_OperacionesTurnos& juego = Abrir();
    // Remembers whether any of the twelve questions was a subtraction; without it the loop would
    // also pass on sums alone.
    bool resta = false;
    for (int vuelta = 0; vuelta < 12; ++vuelta) {
        const Operacion& op = juego.operacionActual;
        ASSERT_TRUE(op.operacion == Operaciones::suma || op.operacion == Operaciones::resta);
        resta = resta || op.operacion == Operaciones::resta;
        EXPECT_EQ(juego.imagenOperacion->sprite.name, op.operacion == Operaciones::resta ? "resta" : "suma");
        Responder(true);
        SiguientePregunta();
    }
    EXPECT_TRUE(resta);
}

TEST_F(OperacionesTest, BothCopiesShowTheSameQuestion) {
    G004_OperacionesTurnos& juego = Device(3);
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(juego.arrayTextos[k]->text, juego.arrayTextosEspejo[k]->text);
    std::vector<int> mostradas = juego.RespuestasMostradas();
    // Both lists are sorted because `resultados` keeps the right answer first, while the buttons
    // may show the answers in another order.
    std::sort(mostradas.begin(), mostradas.end());
    std::array<int, 4> todas = juego.operacionActual.resultados;
    std::sort(todas.begin(), todas.end());
    EXPECT_TRUE(std::equal(mostradas.begin(), mostradas.end(), todas.begin()));
}

// A pilot: the chosen player always answers right, the others always wrong, so he wins.
TEST_F(OperacionesTest, APilotAnsweringRightWinsAgainstFivePlayers) {
    G004_OperacionesTurnos& juego = Device(6);
    const int elegido = 4;
    // Each of the other five goes out at his first wrong answer, so the game ends long before 40
    // rounds. The bound only stops a game that never finishes.
    for (int vuelta = 0; vuelta < 40 && !Terminado(); ++vuelta) {
        Responder(juego.jugadorActual == elegido);
        SiguientePregunta();
    }
    ASSERT_TRUE(Terminado());
    // Players who went out still have a place in the standings.
    EXPECT_EQ(Orden().size(), 6u);
    EXPECT_EQ(Orden().front(), elegido);
}

TEST_F(OperacionesTest, AHeadlessRunWithScriptedAnswersEndsWithTheSameLine) {
    ComprobarLineaHeadless(
        5, "AbrirMenuJuegoFinJuego", 3, [&]() -> G004_OperacionesTurnos& { return Device(3); },
        [&](G004_OperacionesTurnos& juego) {
            // Right, right, wrong..., then nobody answers and the clock puts the rest out.
            for (int vuelta = 0; vuelta < 3; ++vuelta) {
                // Two right answers and one wrong leave two of the three players in. One clock
                // running out after 8 s then leaves a single player, which ends the game well
                // within the limit below.
                Responder(vuelta < 2);
                SiguientePregunta();
            }
            CorrerHasta([&] { return juego.terminado(); }, 40);
        });
}

TEST_F(OperacionesTest, AHandedSeatIsRefusedForWantOfABot) {
    ArrancarDevice(2);
    G004_OperacionesTurnos& juego = Abrir();
    // The game's own record states that it has no bot, and after opening, its name stands in
    // juegoSinBot.
    EXPECT_FALSE(juego.Ficha().conBot);
    EXPECT_EQ(VariablesGlobales::instance->juegoSinBot, "G004_OperacionesTurnos");
}

}  // namespace
}  // namespace N004_OperacionesTurnos
