/*
 * Measures the section, then adds zombies, redraws the barrels' heights without hiding any, and
 * scatters the pickups.
 */
#include "games/course_races/032_Comandos/Tramo08.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace N032_Comandos {

void Tramo08::Start() {
    Medir();
    CrearEnemigos(kZombiesBase);
    ColocarVidas();
    MantenerBarriles();
    ColocarVelocidades();
    ColocarDisparos();
}

}  // namespace N032_Comandos
