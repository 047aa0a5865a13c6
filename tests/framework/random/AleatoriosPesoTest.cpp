/*
 * Checks a bag that weights its elements by holding repeated copies in a plain list. A draw picks
 * one index evenly, so an element's chance is its copies divided by the list's length. The tests
 * seed the shared generator before drawing, which makes the results repeatable.
 */
#include "framework/random/AleatoriosPeso.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Random.h"

using Utilidades::AleatoriosPeso;

TEST(AleatoriosPeso, StartsEmptyOrHoldsTheArrayInOrder) {
    EXPECT_TRUE(AleatoriosPeso<int>().lista.empty());
    AleatoriosPeso<int> bolsa({4, 2, 4, 9});
    EXPECT_EQ(bolsa.lista, (std::vector<int>{4, 2, 4, 9}));
}

TEST(AleatoriosPeso, AddsOneOrManyCopiesAndIgnoresNonPositiveCounts) {
    struct Caso {
        int n;
        std::vector<int> esperado;
    };
    // A count of zero or below must leave the bag as it was, holding just the 1 put in first.
    const Caso casos[] = {{3, {1, 5, 5, 5}}, {1, {1, 5}}, {0, {1}}, {-2, {1}}};
    for (const Caso& caso : casos) {
        AleatoriosPeso<int> bolsa;
        bolsa.NuevoElemento(1);
        bolsa.NuveosElementos(5, caso.n);
        EXPECT_EQ(bolsa.lista, caso.esperado) << "n = " << caso.n;
    }
}

// The draw is the element at one uniform index in [0, count): replaying the generator
// predicts every result, including the last index.
TEST(AleatoriosPeso, DrawsTheElementAtOneUniformIndexPerCall) {
    AleatoriosPeso<std::string> bolsa({"a", "b", "c", "d", "e"});
    engine::Random::InitState(77);
    std::vector<int> indices;
    for (int i = 0; i < 200; ++i) indices.push_back(engine::Random::Range(0, 5));

    // Seeding again with 77 restarts the same sequence, so draw i must use indices[i]. It also
    // restarts the draw counter, which is why 200 is expected below and not 400.
    engine::Random::InitState(77);
    std::map<std::string, int> vistos;
    for (int i = 0; i < 200; ++i) {
        const std::string valor = bolsa.ObtenerAleatorio();
        EXPECT_EQ(valor, bolsa.lista[static_cast<size_t>(indices[static_cast<size_t>(i)])]);
        ++vistos[valor];
    }
    EXPECT_EQ(engine::Random::drawCount(), 200u);
    EXPECT_EQ(vistos.size(), 5u);
}

TEST(AleatoriosPeso, WeightIsTheNumberOfCopies) {
    AleatoriosPeso<int> bolsa;
    bolsa.NuveosElementos(7, 3);
    bolsa.NuevoElemento(9);
    engine::Random::InitState(2024);
    const int tiradas = 40000;
    int sietes = 0;
    for (int i = 0; i < tiradas; ++i) {
        const int valor = bolsa.ObtenerAleatorio();
        ASSERT_TRUE(valor == 7 || valor == 9);
        if (valor == 7) ++sietes;
    }
    // Three copies of 7 and one of 9 give 3 / 4 = 0.75. Over 40000 draws the standard deviation is
    // about 0.002, so 0.01 leaves ample room.
    EXPECT_NEAR(double(sietes) / tiradas, 0.75, 0.01);
}

TEST(AleatoriosPeso, SingleElementBagAlwaysGivesIt) {
    AleatoriosPeso<int> bolsa;
    bolsa.NuevoElemento(42);
    engine::Random::InitState(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(bolsa.ObtenerAleatorio(), 42);
}
