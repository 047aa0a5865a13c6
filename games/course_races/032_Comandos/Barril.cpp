/*
 * Turns a bullet hit into a blast. The trigger contact marks the barrel as burst, keeps the
 * shooter's number and uses up the bullet; Explosionar then plays the effects and widens the solid
 * circle. From then on, zombies in contact with it are hurt in the shooter's name, until
 * FinExplosion deactivates the barrel.
 */
#include "games/course_races/032_Comandos/Barril.h"

#include "games/course_races/032_Comandos/BalaJugador.h"
#include "games/course_races/032_Comandos/CapasG032.h"
#include "games/course_races/032_Comandos/Enemigo.h"
#include "games/course_races/032_Comandos/G032_Comandos.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"

namespace N032_Comandos {

namespace {
bool Jugando() { return G032_Comandos::instance && G032_Comandos::instance->jugando; }
}  // namespace

void Barril::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!Jugando() || explosionado || !other.CompareTag(CapasG032::kTagBala)) return;
    BalaJugador* bala = other.GetComponent<BalaJugador>();
    // A bullet already put back in the pool by another contact can't set off this barrel too.
    if (!bala || !other.gameObject().activeSelf()) return;
    // Set once and tested above, so a second bullet can't restart the blast or take over the
    // kills.
    explosionado = true;
    numPlayer = bala->numPlayer;
    other.gameObject().SetActive(false);
    Explosionar();
}

void Barril::Explosionar() {
    if (auto* sonido = GetComponent<engine::AudioSource>()) sonido->PlayOneShot(sonido->clip);
    if (auto* anim = GetComponent<engine::Animator>()) anim->SetTrigger("explosionar");
    if (engine::CircleCollider2D* c = circulo.Get()) c->SetRadius(kRadioExplosion);
}

void Barril::OnCollisionStay2D(const engine::Collision2D& collision) {
    // Before the blast the same circle is only an obstacle, and touching it does no harm.
    if (!Jugando() || !explosionado || !collision.gameObject) return;
    if (!collision.gameObject->CompareTag(CapasG032::kTagEnemigo)) return;
    if (Enemigo* zombie = collision.gameObject->GetComponent<Enemigo>()) zombie->Herir(numPlayer, kDanoExplosion);
}

void Barril::FinExplosion() { gameObject().SetActive(false); }

}  // namespace N032_Comandos
