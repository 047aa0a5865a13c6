// Whole games of pool push-out: people steer rings out one by one until one is left, and a scripted
// game of six ends with the same line for the same seed.
#include <gtest/gtest.h>

#include "tests/games/arena/002_Flotadores/FlotadoresFixture.h"

namespace N002_Flotadores {
namespace {

class RecorridoFlotadoresTest : public FlotadoresFixture {};

TEST_F(RecorridoFlotadoresTest, RingsBumpingInTheMiddleStayInUntilSteeredOut) {
    G002_Flotadores& juego = Device(6);
    for (int frame = 0; frame < 600; ++frame) {
        Pilotar();
        StepFrames(1);
    }
    EXPECT_EQ(juego.Quedan(), 6) << "nobody falls out while they all push for the middle";
    for (int n : {0, 3, 1, 5, 2}) ASSERT_TRUE(Sacar(n, 8)) << n;
    EXPECT_TRUE(juego.terminado());
    EXPECT_EQ(Orden().front(), 4);
}

TEST_F(RecorridoFlotadoresTest, AScriptedGameEndsWithTheSameLineForTheSameSeed) {
    ComprobarLineaHeadless(9, "AbrirMenuJuegoFinJuego", 6, [&]() -> G002_Flotadores& { return Device(6); },
                           [&](G002_Flotadores&) {
                               for (int frame = 0; frame < 120; ++frame) {
                                   Pilotar();
                                   StepFrames(1);
                               }
                               for (int n : {4, 2, 0, 5, 1}) Sacar(n, 8);
                           });
}

}  // namespace
}  // namespace N002_Flotadores
