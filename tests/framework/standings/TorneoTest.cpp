/*
 * Checks a tournament table that turns game results into points and adds them up. SumarPosiciones
 * takes one result, first place to last, and gives the last place 1 point and more to those above.
 * It updates two things: running totals, read through DevolverPosiciones in table order, and the
 * gains of the latest game, read through CantidadSumada. Resetting touches the totals alone.
 */
#include "framework/standings/Torneo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace {
// Standings from first place to last.
Posiciones Resultado(const std::vector<std::pair<int, float>>& filas, bool porPuntuacion = false) {
    Posiciones pos;
    // Writes the list directly instead of inserting at the front, so entries keep the order given,
    // and numbers a real game would not use can be tried.
    for (const auto& [jugador, puntos] : filas) pos.listaPosiciones.emplace_back(jugador, puntos);
    pos.contarPuntuacionTorneo = porPuntuacion;
    return pos;
}

std::vector<std::pair<int, float>> Tabla(const Torneo& torneo) {
    std::vector<std::pair<int, float>> filas;
    for (const auto& e : torneo.DevolverPosiciones().listaPosiciones) filas.emplace_back(e.jugador, e.puntuacion);
    return filas;
}

struct CasoPuntos {
    bool porPuntuacion;
    std::vector<float> puntuaciones;  // first place to last; players 0, 1, 2 … in that order
    // Indexed by player, which here equals the starting place.
    std::vector<int> puntos;
};

class PuntosPorPuesto : public ::testing::TestWithParam<CasoPuntos> {};
}  // namespace

TEST_P(PuntosPorPuesto, GivesPointsFromTheLastPlaceUp) {
    const CasoPuntos caso = GetParam();
    std::vector<std::pair<int, float>> filas;
    for (size_t i = 0; i < caso.puntuaciones.size(); ++i) filas.emplace_back(int(i), caso.puntuaciones[i]);
    // The table is as large as the result, so the empty case also tries a tournament for no
    // players.
    Torneo torneo(int(filas.size()));
    torneo.SumarPosiciones(Resultado(filas, caso.porPuntuacion));
    for (size_t i = 0; i < caso.puntos.size(); ++i) EXPECT_EQ(torneo.CantidadSumada(int(i)), caso.puntos[i]) << i;
    // The totals are the same points after one game.
    for (const auto& [jugador, total] : Tabla(torneo)) EXPECT_EQ(total, float(caso.puntos[size_t(jugador)]));
}

// Without scoring, places alone count and equal scores are ignored: 4, 3, 2, 1. With scoring,
// equal scores share a value and the next lower score is worth one less: 9, 4, 4, 2 gives 3, 2, 2,
// 1, and three equal scores give 1 each.
INSTANTIATE_TEST_SUITE_P(Casos, PuntosPorPuesto,
                         ::testing::Values(CasoPuntos{false, {1, 9, 9, 2}, {4, 3, 2, 1}},
                                           CasoPuntos{true, {5, 5, 3, 1}, {3, 3, 2, 1}},
                                           CasoPuntos{true, {7, 7, 7}, {1, 1, 1}},
                                           CasoPuntos{true, {9, 4, 4, 2}, {3, 2, 2, 1}},
                                           CasoPuntos{false, {}, {0, 0, 0}}));

TEST(Torneo, TotalsRunOnAndTheTableBreaksTiesByLowerNumber) {
    Torneo torneo(3);
    torneo.SumarPosiciones(Resultado({{1, 0}, {0, 0}, {2, 0}}));  // 3, 2, 1
    torneo.SumarPosiciones(Resultado({{1, 0}, {2, 0}, {0, 0}}));  // 3, 2, 1
    torneo.SumarPosiciones(Resultado({{2, 0}, {0, 0}}));          // 2, 1
    // Totals 0: 2+1+1 = 4, 1: 3+3 = 6, 2: 1+2+2 = 5.
    EXPECT_EQ(Tabla(torneo), (std::vector<std::pair<int, float>>{{1, 6}, {2, 5}, {0, 4}}));

    // Totals 4, 6, 4: equal totals list the lower player number first.
    Torneo empate(3);
    empate.SumarPosiciones(Resultado({{1, 0}, {0, 0}, {2, 0}}));  // 1: 3, 0: 2, 2: 1
    empate.SumarPosiciones(Resultado({{1, 0}, {2, 0}, {0, 0}}));  // 1: 3, 2: 2, 0: 1
    // A result with one entry is worth 1 point. These two lift player 0 to 2 + 1 + 1 = 4 and
    // player 2 to 1 + 2 + 1 = 4, making the tie.
    empate.SumarPosiciones(Resultado({{0, 0}}));
    empate.SumarPosiciones(Resultado({{2, 0}}));
    EXPECT_EQ(Tabla(empate), (std::vector<std::pair<int, float>>{{1, 6}, {0, 4}, {2, 4}}));
}

TEST(Torneo, APlayerMissingFromAResultGainedNothingInIt) {
    Torneo torneo(3);
    torneo.SumarPosiciones(Resultado({{0, 0}, {1, 0}, {2, 0}}));
    ASSERT_EQ(torneo.CantidadSumada(2), 1);
    // With two entries, first place is worth 2 and last 1. Player 2's earlier gain of 1 must be
    // cleared to 0, while the total of 1 stays.
    torneo.SumarPosiciones(Resultado({{1, 0}, {0, 0}}));
    EXPECT_EQ(torneo.CantidadSumada(0), 1);
    EXPECT_EQ(torneo.CantidadSumada(1), 2);
    EXPECT_EQ(torneo.CantidadSumada(2), 0);
    EXPECT_EQ(Tabla(torneo), (std::vector<std::pair<int, float>>{{0, 4}, {1, 4}, {2, 1}}));
}

TEST(Torneo, ResetClearsTotalsButKeepsTheLastGains) {
    Torneo torneo(2);
    torneo.SumarPosiciones(Resultado({{1, 0}, {0, 0}}));
    // After a reset the table lists both players at 0 in number order, while the gains of the last
    // game can still be shown.
    torneo.ResetearTorneo();
    EXPECT_EQ(Tabla(torneo), (std::vector<std::pair<int, float>>{{0, 0}, {1, 0}}));
    EXPECT_EQ(torneo.CantidadSumada(1), 2);
    EXPECT_EQ(torneo.CantidadSumada(0), 1);
}

TEST(Torneo, BotsPushHumansUpAndAreNotShown) {
    // Two humans and two bots (players 2 and 3) in the table of two.
    Torneo torneo(2);
    // Four entries are worth 4, 3, 2, 1, so player 0 gets 3 for second place behind a bot. Without
    // the bots it would have been 2.
    torneo.SumarPosiciones(Resultado({{3, 0}, {0, 0}, {2, 0}, {1, 0}}));
    EXPECT_EQ(Tabla(torneo), (std::vector<std::pair<int, float>>{{0, 3}, {1, 1}}));
    // A bot's gain can be read although the table of two has no row for it.
    EXPECT_EQ(torneo.CantidadSumada(3), 4);
}

TEST(Torneo, PlayerNumbersOutsideTheTableAreRefused) {
    engine::LogCapture log;
    Torneo torneo(3);
    // Players 16 and -1 are refused with a warning each, but their places still count: player 0 is
    // second of four and gets 3, player 1 is last and gets 1.
    torneo.SumarPosiciones(Resultado({{16, 0}, {0, 0}, {-1, 0}, {1, 0}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    // The refused entries still hold their places.
    EXPECT_EQ(torneo.CantidadSumada(0), 3);
    EXPECT_EQ(torneo.CantidadSumada(1), 1);

    log.Clear();
    // Asking for a number outside the range warns as well and answers 0.
    EXPECT_EQ(torneo.CantidadSumada(16), 0);
    EXPECT_EQ(torneo.CantidadSumada(-1), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);

    log.Clear();
    Torneo grande(20);
    // Sizes are brought into 0 to 16, with one warning for each one changed: 20 becomes 16 and -2
    // becomes 0.
    EXPECT_EQ(grande.numeroJugadores, 16);
    EXPECT_EQ(grande.DevolverPosiciones().listaPosiciones.size(), 16u);
    EXPECT_EQ(Torneo(-2).numeroJugadores, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}
