#pragma once
// One row of a game's standings: a player number and the score the game gave him.

struct ElementoPosicion {
    int jugador = 0;
    float puntuacion = 0.f;

    ElementoPosicion() = default;
    ElementoPosicion(int jugador, float puntuacion) : jugador(jugador), puntuacion(puntuacion) {}
};
