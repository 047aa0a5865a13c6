/*
 * Measures the section, then adds zombies and scatters the three kinds of pickup by its box.
 */
#include "games/course_races/032_Comandos/Tramo07.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace N032_Comandos {

void Tramo07::Start() {
    Medir();
    CrearEnemigos(kZombiesBase);
    ColocarVidas();
    ColocarVelocidades();
    ColocarDisparos();
}

}  // namespace N032_Comandos
