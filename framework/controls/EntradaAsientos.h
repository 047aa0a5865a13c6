#pragma once
// Presses a player's seat button and pushes a player's stick through the input injection path, as a
// finger on the screen would: used by scripted runs and by tests. Each call returns an error text, or
// empty when it was done.
#include <string>

#include "platform/core/Types.h"

class EntradaAsientos {
public:
    // The finger used for a player, apart from the mouse and real touches.
    static int DedoDe(int jugador) { return 100 + jugador; }

    static std::string Pulsar(int jugador);
    static std::string Soltar(int jugador);
    // A push of length up to 1 moves the finger from the stick's centre towards its rim; (0, 0) lifts the
    // finger a push put down, wherever it is.
    static std::string Empujar(int jugador, engine::Vector2 direccion);
    // False while the scene has seat controls whose game has not laid its players out on them yet: which
    // slot a player takes is not known before then.
    static bool AsientosDispuestos();
};
