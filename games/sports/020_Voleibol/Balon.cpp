/*
 * Gives the ball an extra upward push when it collides with a player.
 */
#include "games/sports/020_Voleibol/Balon.h"

#include <algorithm>

#include "games/sports/020_Voleibol/JugadorVoleibol.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N020_Voleibol {

void Balon::Start() { rb = GetComponent<engine::Rigidbody2D>(); }

void Balon::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!rb || !collision.gameObject || !collision.gameObject->CompareTag(JugadorVoleibol::kTag)) return;
    // A falling player, or one without a rigidbody, counts as 0, so this push never points down;
    // rising at 3 gives a push of 6.
    const float subida = collision.rigidbody ? std::max(collision.rigidbody->velocity().y, 0.f) : 0.f;
    rb->AddForce(engine::Vector2{0, 1} * 2.f * subida);
}

}  // namespace N020_Voleibol
