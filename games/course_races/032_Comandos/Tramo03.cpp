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
    if (!obstaculosGO) return;
    for (engine::Transform* hijo : obstaculosGO->transform().children()) {
        engine::Vector3 p = hijo->localPosition();
        p.y = engine::Random::Range(-3.f, 3.f);
        hijo->SetLocalPosition(p);
        GiroAleatorio(*hijo);
    }
}

}  // namespace N032_Comandos
