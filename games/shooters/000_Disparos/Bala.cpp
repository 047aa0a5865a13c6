/*
 * Flies a bullet by moving its transform directly, with Jugador::Disparar setting the direction
 * just after creating it, and ends it on a hit or outside fixed limits.
 */
#include "games/shooters/000_Disparos/Bala.h"

#include "games/shooters/000_Disparos/Jugador.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace N000_Disparos {

void Bala::AsignarDireccion(engine::Vector2 dir) {
    direccion = dir;
    // A direction of (0, 1) gives 90 degrees. The length of dir is kept in direccion, so a unit
    // vector is needed for velocidaBala to be the true speed.
    transform().SetRotation(engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(dir.y, dir.x)));
}

void Bala::Update() {
    const engine::Vector2 paso = direccion * (velocidaBala * engine::Time::deltaTime());
    // World space, because the bullet is already turned and a local step would apply the rotation
    // twice.
    transform().Translate({paso.x, paso.y, 0}, engine::Space::World);
    const engine::Vector3 p = transform().position();
    if (p.y > 6 || p.y < -6 || p.x > 20 || p.x < -20) engine::Destroy(&gameObject());
}

void Bala::OnTriggerEnter2D(engine::Collider2D& otro) {
    engine::GameObject& go = otro.gameObject();
    if (go.CompareTag(Jugador::kTag)) {
        if (auto* jugador = go.GetComponent<Jugador>()) jugador->Morir();
    } else if (!go.CompareTag(kTagCaja)) {
        // Anything that is neither ship nor box, such as a wall or another bullet, is flown
        // through.
        return;
    }
    engine::Destroy(&gameObject());
}

}  // namespace N000_Disparos
