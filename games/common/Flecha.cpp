/*
 * Carries an arrow through its states: Disparar sets it flying, Clavar fixes it to what it hit,
 * and DesactivarFlecha returns it to the pool. Only a flying arrow turns with its velocity or
 * reacts to triggers, so estadoFlecha decides what each callback may do. The return timer starts
 * with the shot and goes on running after a hit.
 */
#include "games/common/Flecha.h"

#include <cmath>

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoBase.h"
#include "games/common/JuegoComun.h"
#include "games/common/PoolFlechas.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TrailRenderer.h"

namespace Comun {

void Flecha::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    aSource = GetComponent<engine::AudioSource>();
    // Kinematic until fired, so gravity does not pull a waiting arrow down.
    if (rb) rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void Flecha::Start() {
    // The state check keeps the trail of an arrow that was fired before Start ran.
    if (trail && estadoFlecha != EstadoFlecha::volando) trail->gameObject().SetActive(false);
}

void Flecha::Disparar(float fuerza, int numPlayer_, bool bot_, bool haciaArriba) {
    if (sonidoDisparo) sonidoDisparo->Play();
    estadoFlecha = EstadoFlecha::volando;
    // It leaves whatever held it (a bow) and flies on its own.
    transform().SetParent(PoolFlechas::Padre(), true);
    numPlayer = numPlayer_;
    bot = bot_;
    if (trail) {
        // Needs numPlayer already set. Clearing before activation stops a reused arrow from
        // drawing a streak from its last flight.
        AsignarColor();
        trail->Clear();
        trail->gameObject().SetActive(true);
    }
    if (rb) {
        // The body starts where the shooter put the arrow.
        rb->SetPosition(transform().position2D());
        rb->SetRotation(transform().eulerAngles().z);
        rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        // The absolute value removes the sign left by an earlier upward shot, so a reused arrow
        // falls the right way.
        const float g = std::fabs(rb->gravityScale());
        rb->SetGravityScale(haciaArriba ? -g : g);
        const engine::Vector3 x = transform().right();
        rb->SetVelocity(engine::Vector2(x.x, x.y) * fuerza);
    }
    // Cancels a return still pending from an earlier shot, which would otherwise cut this flight
    // short.
    CancelInvoke(&Flecha::DesactivarFlecha);
    Invoke(&Flecha::DesactivarFlecha, 6);
}

void Flecha::AsignarColor() {
    if (!trail) return;
    const engine::Color color = Globales().ColorJugador(numPlayer);
    trail->startColor = color.WithAlpha(1);
    trail->endColor = color.WithAlpha(0);
}

void Flecha::Update() {
    const JuegoBase* juego = Juego();
    if (!juego || !juego->jugando || !volando() || !rb) return;
    const engine::Vector2 v = rb->velocity();
    // A velocity of (3, 3) gives 45 degrees. At zero velocity the angle would come out as 0 and
    // snap the arrow to the right, so the last rotation is kept.
    if (v.x != 0 || v.y != 0) transform().SetRotation(engine::Quat::Euler(0, 0, std::atan2(v.y, v.x) * 57.29578f));
}

void Flecha::OnTriggerEnter2D(engine::Collider2D& otro) {
    const JuegoBase* juego = Juego();
    // Only an arrow in flight hits: one lying on a bow or stuck in something scores nothing.
    if (!juego || !juego->jugando || !volando()) return;
    // A null result from Tocar means no hit that holds the arrow, and it flies on.
    if (engine::Transform* en = Tocar(otro.gameObject())) Clavar(*en);
}

void Flecha::Clavar(engine::Transform& en) {
    if (sonidoClavar) sonidoClavar->Play();
    estadoFlecha = EstadoFlecha::clavada;
    if (rb) {
        // Stopped and made kinematic, so physics no longer moves it and it follows its new parent.
        rb->SetVelocity({0, 0});
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    if (trail) trail->gameObject().SetActive(false);
    transform().SetParent(&en, true);
}

void Flecha::DesactivarFlecha() {
    CancelInvoke(&Flecha::DesactivarFlecha);
    transform().SetParent(PoolFlechas::Padre(), true);
    if (rb) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    // Reset after the change of parent, because these values are relative to the pool's object.
    transform().SetLocalRotation(engine::Quat::identity());
    transform().SetLocalPosition({0, 0, 0});
    estadoFlecha = EstadoFlecha::pool;
    if (trail) trail->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace Comun
