/*
 * Measures the section, then adds zombies and scatters pickups; the barrels are not passed to
 * Dispersar.
 */
#include "games/course_races/032_Comandos/Tramo04.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace N032_Comandos {

void Tramo04::Start() {
    Medir();
    CrearEnemigos(kZombiesBase);
    ColocarVidas();
    ColocarVelocidades();
    ColocarDisparos();
}

}  // namespace N032_Comandos
