/*
 * Measures the alley, then adds zombies with an extra of 10 instead of 20.
 */
#include "games/course_races/032_Comandos/Tramo02.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace N032_Comandos {

void Tramo02::Start() {
    Medir();
    CrearEnemigos(kZombiesBase - 10);
}

}  // namespace N032_Comandos
