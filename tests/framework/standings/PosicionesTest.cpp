/*
 * Checks the ordered list of players and scores that a game fills in as it ends. Games insert at
 * the front, so the last one inserted comes first; the list can then be sorted by rising score and
 * reversed. Both steps keep a predictable order among equal scores, and the expected lists here
 * depend on it.
 */
#include "framework/standings/Posiciones.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
using Filas = std::vector<std::pair<int, float>>;

// Flattens the entries to pairs so that order, player and score are compared in one go.
Filas Leer(const Posiciones& pos) {
    Filas filas;
    for (const auto& e : pos.listaPosiciones) filas.emplace_back(e.jugador, e.puntuacion);
    return filas;
}

// Inserted as 0 … n-1, each at the front, as the games do.
Posiciones Insertados(const std::vector<float>& puntos) {
    Posiciones pos;
    for (size_t i = 0; i < puntos.size(); ++i) pos.InsertarPosicionPrincipio(int(i), puntos[i]);
    return pos;
}
}  // namespace

TEST(Posiciones, StartsEmptyWithBothFlagsOff) {
    Posiciones pos;
    EXPECT_TRUE(pos.listaPosiciones.empty());
    EXPECT_FALSE(pos.puntuacionOculta);
    EXPECT_FALSE(pos.contarPuntuacionTorneo);
}

TEST(Posiciones, AListedPlayerIsNotInsertedAgain) {
    Posiciones pos;
    pos.InsertarPosicionPrincipio(2, 5);
    pos.InsertarPosicionPrincipio(1, 1);
    pos.InsertarPosicionPrincipio(2, 8);
    // The second insert of player 2 is dropped whole: neither the score 5 nor the place changes.
    EXPECT_EQ(Leer(pos), (Filas{{1, 1}, {2, 5}}));
}

TEST(Posiciones, InsertingAtTheFrontGivesEliminationOrder) {
    // Dropped out 3, then 1, then 0; the survivor 2 goes in last.
    Posiciones pos;
    for (int jugador : {3, 1, 0, 2}) pos.InsertarPosicionPrincipio(jugador, -1);
    EXPECT_EQ(Leer(pos), (Filas{{2, -1}, {0, -1}, {1, -1}, {3, -1}}));
}

TEST(Posiciones, SortKeepsTiesAndReverseListsThemInInsertionOrder) {
    // Front insertion gives players 2, 1, 0. Sorting by rising score keeps 2 ahead of 0 at score
    // 3, and reversing then puts 0 ahead of 2.
    Posiciones ordenada = Insertados({3, 5, 3});
    ordenada.OrdenarPosiciones();
    EXPECT_EQ(Leer(ordenada), (Filas{{2, 3}, {0, 3}, {1, 5}}));
    ordenada.VoltearPosiciones();
    EXPECT_EQ(Leer(ordenada), (Filas{{1, 5}, {0, 3}, {2, 3}}));
}

TEST(Posiciones, SortHandlesLongerListsAndEmptyOnes) {
    Posiciones pos = Insertados({4, 1, 4, 0, 2, 4});
    pos.OrdenarPosiciones();
    // Players 5, 2 and 0 tie at 4 and keep the order they had in the front-inserted list.
    EXPECT_EQ(Leer(pos), (Filas{{3, 0}, {1, 1}, {4, 2}, {5, 4}, {2, 4}, {0, 4}}));

    Posiciones vacia;
    vacia.OrdenarPosiciones();
    vacia.VoltearPosiciones();
    EXPECT_TRUE(vacia.listaPosiciones.empty());
}
