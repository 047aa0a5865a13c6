#pragma once
// The pick of the RANDOM GAME buttons: a game of the mode's list at a uniform random index, among the
// games that are built (their scene exists), so a pick never lands on a game that cannot be played.
// While no game of the list is built, the whole list is picked from.
#include <vector>

#include "framework/catalog/Juego.h"

namespace shell {

class JuegoAlAzar {
public:
    // The games of the list that are built, in list order.
    static std::vector<Juego*> Construidos(const std::vector<Juego*>& lista);
    // Null for an empty list.
    static Juego* Elegir(const std::vector<Juego*>& lista);
};

}  // namespace shell
