// The guide's example game played to its end in each mode, with the base's seats, clock and standings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/state/VariablesGlobales.h"
#include "platform/ui/Text.h"
#include "tests/games/common/ejemplo/BuildEjemploScene.h"
#include "tests/games/common/ejemplo/JuegoEjemplo.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace NEjemplo {
namespace {

class JuegoEjemploTest : public testing_support::EscenaJuegoFixture<JuegoEjemplo> {
protected:
    JuegoEjemploTest() : EscenaJuegoFixture("JuegoEjemplo", BuildEjemploScene) {}
    JuegoEjemplo& Juego() override { return *JuegoEjemplo::instance; }
    // Taps seat n's button `veces` times, a few frames each.
    void Tocar(int n, int veces) {
        for (int k = 0; k < veces; ++k) {
            Pulsar(n);
            StepFrames(2);
            Soltar(n);
            StepFrames(2);
        }
    }
};

TEST_F(JuegoEjemploTest, DeviceRanksTheHumansByTapsWhenTheClockRunsOut) {
    VariablesGlobales& globales = ArrancarDevice(3);
    globales.numeroBots = 2;
    JuegoEjemplo& juego = Abrir();
    ASSERT_EQ(juego.Total(), 5);
    EXPECT_TRUE(juego.EsBot(3));
    EXPECT_FALSE(juego.EsBot(2));
    Tocar(2, 5);
    Tocar(0, 3);
    ASSERT_TRUE(CorrerHasta([&] { return Veces("AbrirMenuJuegoFinJuego") > 0; }, 12));
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_FALSE(juego.jugando);
    // Humans only, most taps first; player 1 never tapped.
    EXPECT_EQ(Orden(), (std::vector<int>{2, 0, 1}));
    EXPECT_FLOAT_EQ(Tabla().listaPosiciones[0].puntuacion, 5);
    EXPECT_FALSE(Tabla().puntuacionOculta);
    // The clock shows whole seconds on both sides and stops at 0.
    EXPECT_EQ(juego.textosCuentaAtras[0]->text, "0");
    EXPECT_EQ(juego.textosCuentaAtras[1]->text, "0");
}

TEST_F(JuegoEjemploTest, AHandedSeatIsPlayedByTheBotAndStillRanked) {
    ArrancarDevice(2).numeroBots = 0;
    VariablesGlobales::instance->EntregarAsientoAlBot(1);
    JuegoEjemplo& juego = Abrir();
    EXPECT_TRUE(juego.EsBot(1));
    EXPECT_TRUE(juego.EsHumano(1));
    ASSERT_TRUE(CorrerHasta([&] { return Veces("AbrirMenuJuegoFinJuego") > 0; }, 12));
    EXPECT_EQ(Orden(), (std::vector<int>{1, 0}));
    EXPECT_GT(Tabla().listaPosiciones[0].puntuacion, 5);
}

TEST_F(JuegoEjemploTest, SingleIsWonByOutTappingTheBotAndLostOtherwiseWithOneContinue) {
    JuegoEjemplo& juego = Single(1);
    ASSERT_EQ(juego.Total(), 2);
    // The second display is hidden in Single.
    EXPECT_FALSE(juego.textosCuentaAtras[1]->gameObject().activeInHierarchy());
    ASSERT_TRUE(CorrerHasta([&] { return juego.terminado(); }, 12));
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    juego.ContinuarJuego();
    EXPECT_TRUE(juego.jugando);
    EXPECT_EQ(juego.numRewarded, 1);
    // The clock has run out: the next frame ends the level again, now without an offer.
    StepFrames(2);
    EXPECT_EQ(Veces("AbrirMenuRewarded"), 1);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 1);
}

TEST_F(JuegoEjemploTest, AnEndReachedTwiceCountsOnce) {
    ArrancarDevice(2);
    JuegoEjemplo& juego = Abrir();
    juego.Terminar();
    juego.Terminar();
    juego.FinSingle(true);
    EXPECT_EQ(Veces("AbrirMenuJuegoFinJuego"), 1);
    EXPECT_EQ(Veces("AbrirMenuFinJuegoSingle"), 0);
}

}  // namespace
}  // namespace NEjemplo
