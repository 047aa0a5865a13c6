/*
 * Stops, fades and revives a runner, and passes its button queries to the scene's MotorRunner.
 * Chocar and LlegadaMeta both set finJuego, switch the collider off and rest the body without
 * gravity; only Chocar also saves the gravity, tilts the player and starts the fade. Resucitar
 * undoes a crash and then blinks, with resucitando set until the effect calls back.
 */
#include "games/common/JugadorRunner.h"

#include "framework/state/VariablesGlobales.h"
#include "games/common/MotorRunner.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace Comun {

void JugadorRunner::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    spr = GetComponent<engine::SpriteRenderer>();
}

engine::Collider2D* JugadorRunner::Colisionador() const { return GetComponent<engine::Collider2D>(); }

bool JugadorRunner::BotonPulsado() const {
    const MotorRunner* motor = MotorRunner::actual.Get();
    return motor && motor->Pulsado(numPlayer);
}

int JugadorRunner::PosicionBoton() const {
    const MotorRunner* motor = MotorRunner::actual.Get();
    return motor ? motor->PosicionBoton(numPlayer) : -1;
}

void JugadorRunner::AsignarColor() {
    engine::Transform* hijo = transform().GetChild(0);
    engine::TrailRenderer* estela = hijo ? hijo->gameObject().GetComponent<engine::TrailRenderer>() : nullptr;
    if (!estela) return;
    // With no global state the trail falls back to white.
    const engine::Color color =
        VariablesGlobales::instance ? VariablesGlobales::instance->ColorJugador(numPlayer) : engine::Color::white();
    estela->startColor = color.WithAlpha(1);
    estela->endColor = color.WithAlpha(0);
}

void JugadorRunner::EfectoParpadeo() {
    StartCoroutine(EfectoSprite::ParpadeoRunner(ajustesParpadeo, spr.Get(), [this] { resucitando = false; }));
}

void JugadorRunner::EfectoChoque() { StartCoroutine(EfectoSprite::Choque(ajustesChoque, spr.Get(), &gameObject())); }

void JugadorRunner::Parar(engine::Rigidbody2D& cuerpo) {
    // Resting the body also drops the push already given in this step, so it stops where it is.
    cuerpo.SetVelocity({0, 0});
    cuerpo.SetAngularVelocity(0);
    cuerpo.Sleep();
}

void JugadorRunner::Chocar() {
    finJuego = true;
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
    if (engine::Collider2D* colisionador = Colisionador()) colisionador->SetEnabled(false);
    if (engine::Rigidbody2D* cuerpo = rb.Get()) {
        Parar(*cuerpo);
        // Saved before it is zeroed, for Resucitar to give back. A second crash with no continue
        // between would save the zero.
        gravedad = cuerpo->gravityScale();
        cuerpo->SetGravityScale(0);
        cuerpo->SetFreezeRotation(false);
    }
    // Resucitar takes back these same 45 degrees, so the two angles must change together.
    transform().Rotate({0, 0, 45});
    EfectoChoque();
}

// Keeps no gravity and adds no tilt, so Resucitar, which reverts both, pairs with a crash and not
// with an arrival.
void JugadorRunner::LlegadaMeta() {
    finJuego = true;
    if (engine::Collider2D* colisionador = Colisionador()) colisionador->SetEnabled(false);
    if (engine::Rigidbody2D* cuerpo = rb.Get()) {
        Parar(*cuerpo);
        cuerpo->SetGravityScale(0);
    }
}

void JugadorRunner::Resucitar() {
    // Comes first, so that a fade still running cannot go on to hide the player once he is back.
    StopAllCoroutines();
    // A fade that ran to its end has hidden the player: he comes back into view.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    finJuego = false;
    transform().Rotate({0, 0, -45});
    if (engine::Rigidbody2D* cuerpo = rb.Get()) cuerpo->SetFreezeRotation(true);
    const engine::Vector3 p = transform().position();
    // Only x is kept: a crash at (12.5, -3) resumes at (12.5, 0). The collider comes on after the
    // move, so it is not live at the old height.
    transform().SetPosition({p.x, 0, 0});
    if (engine::Collider2D* colisionador = Colisionador()) colisionador->SetEnabled(true);
    if (engine::Rigidbody2D* cuerpo = rb.Get()) {
        cuerpo->SetGravityScale(gravedad);
        cuerpo->WakeUp();
    }
    resucitando = true;
    EfectoParpadeo();
}

}  // namespace Comun
