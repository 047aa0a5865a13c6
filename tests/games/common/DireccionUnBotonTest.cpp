// One-button steering and the starting ring of the game base.
#include <gtest/gtest.h>

#include <vector>

#include "games/common/DireccionUnBoton.h"
#include "games/common/JuegoBase.h"

namespace Comun {
namespace {

TEST(DireccionUnBoton, HoldingMovesAndEachReleaseTurnsTheNextPressRound) {
    DireccionUnBoton giro;
    const std::vector<std::pair<bool, float>> pasos = {
        {false, 0}, {true, 1}, {true, 1}, {false, 0}, {true, -1}, {false, 0}, {false, 0}, {true, 1},
    };
    for (size_t k = 0; k < pasos.size(); ++k) EXPECT_EQ(giro.Paso(pasos[k].first), pasos[k].second) << "step " << k;
    DireccionUnBoton izquierda(-1);
    EXPECT_EQ(izquierda.Paso(true), -1);
}

TEST(AnilloSalida, PlayersStandClockwiseFrom240DegreesOnTheCircle) {
    // Player k of n at a = 240 - k * 360 / n, at (r sin a, r cos a).
    const engine::Vector3 primero = JuegoBase::PosicionAnillo(0, 4, 2);
    EXPECT_NEAR(primero.x, -1.7320508f, 1e-5f);
    EXPECT_NEAR(primero.y, -1.f, 1e-5f);
    const engine::Vector3 segundo = JuegoBase::PosicionAnillo(1, 4, 2);
    EXPECT_NEAR(segundo.x, 1.f, 1e-5f);
    EXPECT_NEAR(segundo.y, -1.7320508f, 1e-5f);
    EXPECT_FLOAT_EQ(JuegoBase::AnguloAnillo(2, 6), 120.f);
}

}  // namespace
}  // namespace Comun
