/*
 * Sends whatever enters the trigger to a randomly drawn child of the portal's parent. Every child
 * counts as a possible exit, so the group should hold portals only.
 */
#include "games/course_races/027_GravityRun/Portal.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/TrailRenderer.h"

namespace N027_GravityRun {

void Portal::OnTriggerEnter2D(engine::Collider2D& otro) {
    engine::Transform* grupo = transform().parent();
    if (!grupo || grupo->childCount() == 0) return;
    const engine::Transform* destino = grupo->GetChild(engine::Random::Range(0, grupo->childCount()));
    engine::GameObject& viajero = otro.gameObject();
    // The whole position is replaced, so the traveller may come out at another height; its gravity
    // side is not touched here.
    viajero.transform().SetPosition(destino->position() + engine::Vector3(kSalida, 0, 0));
    // A trail starts afresh at the exit instead of streaking across the track.
    for (engine::TrailRenderer* estela : viajero.GetComponentsInChildren<engine::TrailRenderer>()) estela->Clear();
}

}  // namespace N027_GravityRun
