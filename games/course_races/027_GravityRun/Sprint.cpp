#include "games/course_races/027_GravityRun/Sprint.h"

#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N027_GravityRun {

void Sprint::OnTriggerEnter2D(engine::Collider2D& otro) {
    // The runner is the body's object (the collider may sit on a child of it).
    engine::GameObject& go = otro.attachedRigidbody() ? otro.attachedRigidbody()->gameObject() : otro.gameObject();
    if (go.tag != PlayerGravity::kTag) return;
    if (PlayerGravity* jugador = go.GetComponent<PlayerGravity>()) jugador->Sprint();
}

}  // namespace N027_GravityRun
