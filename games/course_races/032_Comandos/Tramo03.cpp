/*
 * Measures the section, redraws each skip's local y while keeping its x, then spreads zombies,
 * barrels and pickups by the measured box.
 */
#include "games/course_races/032_Comandos/Tramo03.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace N032_Comandos {

void Tramo03::Start() {
    Medir();
    ColocarObstaculos();
    CrearEnemigos(kZombiesBase);
    ColocarVidas();
    Dispersar(barrilesGO.Get());
    ColocarVelocidades();
    ColocarDisparos();
}

void Tramo03::ColocarObstaculos() {
    RecolocarObstaculos([](engine::Transform&, engine::Vector3& p) { p.y = engine::Random::Range(-3.f, 3.f); });
}

}  // namespace N032_Comandos
