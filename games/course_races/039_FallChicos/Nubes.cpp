/*
 * Shifts the child clouds along their own x at a signed speed, then wraps those past the limit.
 */
#include "games/course_races/039_FallChicos/Nubes.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace N039_FallChicos {

void Nubes::Update() {
    const float paso = velocidad * float(sentido) * engine::Time::deltaTime();
    for (engine::Transform* nube : transform().children()) nube->Translate({paso, 0, 0}, engine::Space::Self);
    for (engine::Transform* nube : transform().children()) {
        const float y = nube->position().y;
        // A relative jump keeps the overshoot, so the gap between clouds does not creep.
        if (sentido == -1 && y < -kLimite) nube->Translate({kSalto, 0, 0}, engine::Space::Self);
        else if (sentido == 1 && y > kLimite) nube->Translate({-kSalto, 0, 0}, engine::Space::Self);
    }
}

}  // namespace N039_FallChicos
