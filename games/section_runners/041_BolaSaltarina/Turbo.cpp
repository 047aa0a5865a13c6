/*
 * Turns a ball's entry into the pad's trigger into a launch, ignoring other objects, finished
 * balls and moments when no race is running.
 */
#include "games/section_runners/041_BolaSaltarina/Turbo.h"

#include "games/common/MotorRunner.h"
#include "games/section_runners/041_BolaSaltarina/PlayerBola.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace N041_BolaSaltarina {

void Turbo::OnTriggerEnter2D(engine::Collider2D& otro) {
    const Comun::MotorRunner* motor = Comun::MotorRunner::actual.Get();
    if (!motor || !motor->jugando || !otro.gameObject().CompareTag(PlayerBola::kTag)) return;
    PlayerBola* bola = otro.gameObject().GetComponent<PlayerBola>();
    if (!bola || bola->finJuego) return;
    // Turned 45 degrees, right is about (0.71, 0.71): forward and up.
    const engine::Vector3 derecha = transform().right();
    bola->Turbo({derecha.x, derecha.y});
}

}  // namespace N041_BolaSaltarina
