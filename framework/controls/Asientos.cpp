/*
 * Maps player numbers to slots by player count; each row is a permutation of all six slots.
 */
#include "framework/controls/Asientos.h"

void Asientos::AsignarTransformacion(int n, Tabla& transformacion) {
    switch (n) {
        // The index is the player and the value the slot: player 1 takes slot 3, across from
        // player 0.
        case 2: transformacion = {0, 3, 1, 2, 4, 5}; break;
        case 3: transformacion = {0, 2, 3, 1, 4, 5}; break;
        case 4: transformacion = {0, 2, 3, 5, 1, 4}; break;
        case 5: transformacion = {0, 1, 2, 3, 5, 4}; break;
        default: break;
    }
}
