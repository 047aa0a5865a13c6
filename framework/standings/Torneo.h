#pragma once
// The tournament of one player count: points added for every counted game, and the table they make.
#include <array>

#include "framework/standings/Posiciones.h"

class Torneo {
public:
    // Player numbers run 0-15 (humans, then bots).
    static constexpr int kMaxJugadores = 16;

    // Players shown in the table: 0 … numeroJugadores-1.
    int numeroJugadores = 0;

    // n is brought into 0…16 (with a warning) so the table never reads past the totals.
    explicit Torneo(int n);

    // Every total back to 0; the last gains stay.
    void ResetearTorneo();
    // Adds the places of one result: the last entry 1 point, one more per place up
    // (with contarPuntuacionTorneo, equal scores share). Every last gain is zeroed first.
    void SumarPosiciones(const Posiciones& pos);
    // (player, total) for the table's players, highest total first, ties lower number first.
    Posiciones DevolverPosiciones() const;
    // Points gained in the last counted game; 0 (with a warning) for a number outside 0-15.
    int CantidadSumada(int numPlayer) const;

private:
    std::array<int, kMaxJugadores> puntuacionJugadores{};
    std::array<int, kMaxJugadores> ultimasSumas{};
};
