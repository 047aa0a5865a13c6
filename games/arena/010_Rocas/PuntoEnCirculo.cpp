/*
 * Draws points in the square from -1 to 1 and rejects those outside the unit circle.
 */
#include "games/arena/010_Rocas/PuntoEnCirculo.h"

#include "platform/core/Random.h"

namespace N010_Rocas {

engine::Vector2 PuntoEnCirculo() {
    for (;;) {
        const engine::Vector2 p{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
}

}  // namespace N010_Rocas
