/*
 * Flies a pooled bullet for one soldier. AsignarBalaJugador places, turns and colours it at the
 * shot; Update then carries it forward until it leaves the allowed area, and a trigger contact
 * with an obstacle ends it sooner. Both endings just deactivate the object, so it can be used
 * again.
 */
#include "games/course_races/032_Comandos/BalaJugador.h"

#include "games/common/JuegoComun.h"
#include "games/course_races/032_Comandos/CapasG032.h"
#include "games/course_races/032_Comandos/G032_Comandos.h"
#include "games/course_races/032_Comandos/PlayerComandos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N032_Comandos {

void BalaJugador::Awake() { spr = GetComponent<engine::SpriteRenderer>(); }

void BalaJugador::AsignarBalaJugador(int numJugador) {
    numPlayer = numJugador;
    const G032_Comandos* juego = G032_Comandos::instance.Get();
    const PlayerComandos* soldado = juego ? juego->Soldado(numJugador) : nullptr;
    // Without a game or that soldier the bullet keeps its old place and heading, though it still
    // takes the number and colour.
    if (soldado) {
        // Child 0 of a soldier is the muzzle, so the order of his children matters.
        engine::Transform* canon = soldado->transform().GetChild(0);
        transform().SetPosition(canon ? canon->position() : soldado->transform().position());
        transform().SetRotation(soldado->transform().rotation());
    }
    if (spr) spr->color = Comun::Globales().ColorJugador(numJugador);
}

void BalaJugador::Update() {
    const G032_Comandos* juego = G032_Comandos::instance.Get();
    // Bullets hang still while the game isn't running.
    if (!juego || !juego->jugando) return;
    // The rotation was copied at the shot, so later turns of the soldier don't bend the path.
    transform().Translate({velocidadBala * engine::Time::deltaTime(), 0, 0}, engine::Space::Self);
    const engine::Vector3 p = transform().position();
    // Past either side edge: a bullet fired back toward +x goes back to the pool too.
    const Comun::BordesVista bordes = juego->Bordes();
    if (p.x < bordes.izquierdo - kMargenX || p.x > bordes.derecho + kMargenX || p.y > kLimiteY ||
        p.y < -kLimiteY)
        gameObject().SetActive(false);
}

void BalaJugador::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(CapasG032::kTagObstaculo)) gameObject().SetActive(false);
}

}  // namespace N032_Comandos
