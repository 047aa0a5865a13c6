/*
 * Keeps the result list of one game, where each new player enters at the front, so the last one
 * entered leads until a sort or a reversal.
 */
#include "framework/standings/Posiciones.h"

#include <algorithm>
#include <utility>

void Posiciones::InsertarPosicionPrincipio(int jugador, float puntuacion) {
    if (Contiene(jugador)) return;
    listaPosiciones.insert(listaPosiciones.begin(), ElementoPosicion(jugador, puntuacion));
}

void Posiciones::OrdenarPosiciones() {
    // Bubble sort swapping only on a strictly greater score: stable, and a NaN score never moves.
    const size_t n = listaPosiciones.size();
    for (size_t i = 0; i < n; ++i) {
        // Each pass carries the greatest score to the end, so the next can stop one earlier: 3, 1,
        // 2 becomes 1, 2, 3.
        for (size_t j = 0; j + 1 < n - i; ++j) {
            if (listaPosiciones[j].puntuacion > listaPosiciones[j + 1].puntuacion)
                std::swap(listaPosiciones[j], listaPosiciones[j + 1]);
        }
    }
}

// Players with equal scores change their relative order too.
void Posiciones::VoltearPosiciones() { std::reverse(listaPosiciones.begin(), listaPosiciones.end()); }

bool Posiciones::Contiene(int jugador) const {
    return std::any_of(listaPosiciones.begin(), listaPosiciones.end(),
                       [jugador](const ElementoPosicion& e) { return e.jugador == jugador; });
}
