#include "games/course_races/027_GravityRun/Portal.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace N027_GravityRun {

void Portal::OnTriggerEnter2D(engine::Collider2D& otro) {
    engine::Transform* grupo = transform().parent();
    if (!grupo || grupo->childCount() == 0) return;
    const engine::Transform* destino = grupo->GetChild(engine::Random::Range(0, grupo->childCount()));
    otro.gameObject().transform().SetPosition(destino->position() + engine::Vector3(kSalida, 0, 0));
}

}  // namespace N027_GravityRun
