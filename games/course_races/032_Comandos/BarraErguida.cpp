/*
 * Rewrites world position and rotation in LateUpdate, after the owner's Update may have moved or
 * turned it, and does nothing without a parent.
 */
#include "games/course_races/032_Comandos/BarraErguida.h"

#include "platform/core/Transform.h"

namespace N032_Comandos {

void BarraErguida::LateUpdate() {
    engine::Transform& t = transform();
    const engine::Transform* duenio = t.parent();
    if (!duenio) return;
    const engine::Vector3 p = duenio->position();
    t.SetPosition({p.x, p.y + alto, p.z});
    t.SetRotation(engine::Quaternion(1, 0, 0, 0));
}

}  // namespace N032_Comandos
