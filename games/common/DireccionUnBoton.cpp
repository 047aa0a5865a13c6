/*
 * Compares the button with its previous state and flips the direction on release.
 */
#include "games/common/DireccionUnBoton.h"

namespace Comun {

float DireccionUnBoton::Paso(bool pulsado) {
    if (!pulsado && pulsadoAntes_) Invertir();
    pulsadoAntes_ = pulsado;
    return pulsado ? direccion_ : 0.f;
}

}  // namespace Comun
