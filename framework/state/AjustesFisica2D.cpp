/*
 * Copies the engine's three global 2D physics values into a struct and back, so a caller can take
 * a snapshot with Actuales and put it back later with Aplicar.
 */
#include "framework/state/AjustesFisica2D.h"

AjustesFisica2D AjustesFisica2D::Actuales() {
    AjustesFisica2D ajustes;
    ajustes.gravedad = engine::Physics2D::gravity;
    ajustes.umbralVelocidadRebote = engine::Physics2D::velocityThreshold;
    ajustes.defaultContactOffset = engine::Physics2D::defaultContactOffset;
    return ajustes;
}

void AjustesFisica2D::Aplicar(const AjustesFisica2D& ajustes) {
    engine::Physics2D::gravity = ajustes.gravedad;
    engine::Physics2D::velocityThreshold = ajustes.umbralVelocidadRebote;
    engine::Physics2D::defaultContactOffset = ajustes.defaultContactOffset;
}
