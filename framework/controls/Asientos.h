#pragma once
// The six seats around the phone and which seat each player takes. Slots 0-2 lie along the bottom
// long edge, 3-5 along the top one facing them; the table spreads 2 to 5 players so they face each other.
#include <array>

struct Asientos {
    static constexpr int kNumeroAsientos = 6;
    using Tabla = std::array<int, kNumeroAsientos>;

    static constexpr Tabla Identidad() { return {0, 1, 2, 3, 4, 5}; }
    // Sets the player-to-slot table for n players; any count but 2-5 leaves it as it is.
    static void AsignarTransformacion(int n, Tabla& transformacion);
    // Whether a player number has a seat (0-5).
    static bool EsJugadorConAsiento(int jugador) { return jugador >= 0 && jugador < kNumeroAsientos; }
};
