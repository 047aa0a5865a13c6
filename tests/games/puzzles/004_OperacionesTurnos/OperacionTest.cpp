// The questions' sizes and their four answers.
#include "games/puzzles/004_OperacionesTurnos/Operacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/core/Random.h"

namespace N004_OperacionesTurnos {
namespace {

// Checks how a score picks the size of the operands and which four answers a question offers. A
// score becomes a size class, the class gives an exclusive upper limit, and a question built from
// two operands keeps the right answer first and three wrong ones after it.
TEST(OperacionTest, TheOperandsGrowWithTheScore) {
    const std::pair<int, int> casos[] = {{0, 10}, {3, 10}, {4, 100}, {7, 100}, {8, 1000}, {20, 1000}};
    for (auto [puntos, limite] : casos)
        EXPECT_EQ(Operacion::LimiteOperandos(Operacion::ClaseTamano(puntos)), limite) << "score " << puntos;
}

TEST(OperacionTest, FourDistinctAnswersWithinThreeStepsOfTheRightOne) {
    // A fixed seed makes the 1200 questions the same on each run.
    engine::Random::InitState(7);
    // Three steps of 2, 10 and 100, one entry per size class. In class 0, 4 + 5 = 9 allows wrong
    // answers from 3 to 15.
    const int alcance[] = {6, 30, 300};
    for (int clase = 0; clase < 3; ++clase) {
        for (int vez = 0; vez < 400; ++vez) {
            const int limite = Operacion::LimiteOperandos(clase);
            const int a = engine::Random::Range(0, limite), b = engine::Random::Range(0, limite);
            const Operaciones tipo = vez % 2 ? Operaciones::resta : Operaciones::suma;
            const Operacion op(a, b, tipo, clase);
            ASSERT_EQ(op.resultados[0], tipo == Operaciones::resta ? a - b : a + b);
            const std::set<int> distintas(op.resultados.begin(), op.resultados.end());
            ASSERT_EQ(distintas.size(), 4u) << "class " << clase;
            for (int k = 1; k < 4; ++k) {
                const int lejos = std::abs(op.resultados[size_t(k)] - op.resultados[0]);
                ASSERT_GE(lejos, 1);
                ASSERT_LE(lejos, alcance[clase]) << "class " << clase;
            }
        }
    }
}

}  // namespace
}  // namespace N004_OperacionesTurnos
