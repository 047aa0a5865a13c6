/*
 * Measures the section, then shifts the rubble and spreads zombies, barrels and pickups by the
 * measured box.
 */
#include "games/course_races/032_Comandos/Tramo01.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace N032_Comandos {

void Tramo01::Start() {
    Medir();
    ColocarObstaculos();
    CrearEnemigos(kZombiesBase);
    ColocarVidas();
    Dispersar(barrilesGO.Get());
    ColocarVelocidades();
    ColocarDisparos();
}

void Tramo01::ColocarObstaculos() {
    RecolocarObstaculos([](engine::Transform&, engine::Vector3& p) {
        // Both draws are zero or more, so an obstacle only shifts toward +x and +y.
        p.x += engine::Random::Range(0.f, 0.5f);
        p.y += engine::Random::Range(0.f, 0.5f);
    });
}

}  // namespace N032_Comandos
