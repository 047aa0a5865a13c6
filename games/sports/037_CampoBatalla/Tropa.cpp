/*
 * Fills in a troop's battle values: one call overwrites all five just as given and leaves its
 * player and squad alone.
 */
#include "games/sports/037_CampoBatalla/Tropa.h"

namespace N037_CampoBatalla {

void Tropa::ConfigurarTropa(float fuerzaAtaqueTropa, float fuerzaDefensaTropa, float velocidadTropa, float velocidadAtaqueTropa,
                            bool retaguardiaTropa) {
    fuerzaAtaque = fuerzaAtaqueTropa;
    fuerzaDefensa = fuerzaDefensaTropa;
    velocidad = velocidadTropa;
    velocidadAtaque = velocidadAtaqueTropa;
    retaguardia = retaguardiaTropa;
}

}  // namespace N037_CampoBatalla
