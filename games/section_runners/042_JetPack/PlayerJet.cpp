/*
 * Flies one player, from his seat's starting side through crash, goal or continue. Update reads
 * the button and handles leaving the band, while FixedUpdate turns that input into a capped speed
 * and checks the goal line. Collisions and triggers both end in Tocar, which crashes him and
 * reports the death to the controller. The sign signo mirrors thrust, climb cap and gravity, so
 * the same code serves floor and ceiling; finJuego stops the flight and resucitando suspends
 * deadly touches.
 */
#include "games/section_runners/042_JetPack/PlayerJet.h"

#include <algorithm>
#include <cmath>

#include "framework/state/VariablesGlobales.h"
#include "games/section_runners/042_JetPack/Bala.h"
#include "games/section_runners/042_JetPack/Cohete.h"
#include "games/section_runners/042_JetPack/G042_JetPack.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N042_JetPack {

namespace {
G042_JetPack* Juego() { return G042_JetPack::instance.Get(); }
bool Jugando() { return Juego() && Juego()->jugando; }
}  // namespace

void PlayerJet::Start() {
    if (engine::Transform* aro = transform().GetChild(3))
        if (auto* anillo = aro->gameObject().GetComponent<engine::SpriteRenderer>(); anillo && VariablesGlobales::instance)
            anillo->color = VariablesGlobales::instance->ColorJugador(numPlayer);
    const engine::Vector3 p = transform().position();
    if (PosicionBoton() > 2) {
        // A seat on the far side of the phone: from the ceiling, upside down, falling upward.
        signo = -1;
        // Half a turn about x puts him upside down while his forward direction along x stays the
        // same.
        transform().Rotate({1, 0, 0}, 180.f);
        transform().SetPosition({p.x, kAlturaSalida, 0});
    } else {
        signo = 1;
        transform().SetPosition({p.x, -kAlturaSalida, 0});
    }
    // Multiplies the body's existing scale, so a scale of 2 becomes -2 for a ceiling seat. Running
    // it twice would undo the flip.
    if (engine::Rigidbody2D* cuerpo = rb.Get()) cuerpo->SetGravityScale(cuerpo->gravityScale() * float(signo));
}

void PlayerJet::Update() {
    G042_JetPack* juego = Juego();
    if (!juego || !juego->jugando) return;
    subir = BotonPulsado();
    if (std::fabs(transform().position().y) > kBanda) {
        // Out of the band: one still in play crashes there and counts as dead (else the race could
        // never end); then he is hidden, like a crashed one falling out of the track.
        if (!finJuego) {
            Chocar();
            juego->Morir(numPlayer);
        }
        gameObject().SetActive(false);
    }
}

void PlayerJet::FixedUpdate() {
    G042_JetPack* juego = Juego();
    if (!juego || !juego->jugando || finJuego) return;
    engine::Rigidbody2D* cuerpo = rb.Get();
    if (!cuerpo) return;
    // The pushes are given as the speed they add over this step, so the caps below hold after it.
    const float aceleracion = kEmpuje / std::max(cuerpo->mass(), 1e-3f) * engine::Time::fixedDeltaTime();
    // With mass 1 and a step of 0.02 s the push is 300 * 0.02 = 6, so a flyer at rest reaches the
    // forward cap of 1 in a single step.
    engine::Vector2 v = cuerpo->velocity();
    if (subir) v.y += aceleracion * float(signo);
    v.x += aceleracion;
    if (v.x > kVelocidadAvance) v.x = kVelocidadAvance;
    // Only the climb is capped, on the side signo points to; a fall may go faster.
    if (signo > 0 && v.y > kVelocidadSubida) v.y = kVelocidadSubida;
    if (signo < 0 && v.y < -kVelocidadSubida) v.y = -kVelocidadSubida;
    cuerpo->SetVelocity(v);
    cuerpo->SetAngularVelocity(0);
    const engine::Vector3 p = transform().position();
    // Each flyer's line lies 1.4 beyond that of the number before him: player 0 finishes past
    // posicionMeta, player 2 past posicionMeta + 2.8.
    if (juego->metaColocada && p.x > juego->posicionMeta + kEscalonMeta * float(numPlayer)) {
        JugadorRunner::LlegadaMeta();
        juego->LlegadaMeta(numPlayer);
        return;
    }
    // His collider is still off under the shield, so the floor and ceiling cannot hold him; this
    // clamp at 4 from the axis does.
    if (resucitando && std::fabs(cuerpo->position().y) > kBandaEscudo) {
        const engine::Vector2 q = cuerpo->position();
        cuerpo->MovePosition({q.x, q.y > 0 ? kBandaEscudo : -kBandaEscudo});
    }
}

void PlayerJet::OnCollisionEnter2D(const engine::Collision2D& colision) {
    if (colision.gameObject) Tocar(*colision.gameObject);
}

void PlayerJet::OnTriggerEnter2D(engine::Collider2D& otro) { Tocar(otro.gameObject()); }

void PlayerJet::Tocar(engine::GameObject& otro) {
    // The resucitando and finJuego tests keep one flyer from dying twice, for instance when he
    // touches two obstacles at once.
    if (!Jugando() || finJuego || resucitando || !otro.CompareTag(kTagObstaculo)) return;
    // A rocket or bullet that kills is spent with the kill.
    if (Cohete* cohete = otro.GetComponentInParent<Cohete>()) cohete->gameObject().SetActive(false);
    else if (otro.GetComponent<Bala>()) otro.SetActive(false);
    Chocar();
    Juego()->Morir(numPlayer);
}

void PlayerJet::Chocar() {
    finJuego = true;
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
    if (engine::Collider2D* colisionador = Colisionador()) colisionador->SetEnabled(false);
}

// Ends any shield still running, then starts a new one. The collider that Chocar switched off is
// not restored here but by Inmune when the shield runs out.
void PlayerJet::Resucitar() {
    StopAllCoroutines();
    // Update hides a flyer who has left the band, so he must be active again before the coroutine
    // starts.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    finJuego = false;
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x, 0, 0});
    if (engine::Rigidbody2D* cuerpo = rb.Get()) {
        // The body is moved along with the transform, so that physics does not go on from the
        // place where he fell.
        cuerpo->SetPosition({p.x, 0});
        cuerpo->WakeUp();
    }
    resucitando = true;
    StartCoroutine(Inmune());
}

engine::Routine PlayerJet::Inmune() {
    engine::Transform* escudo = transform().GetChild(1);
    if (escudo) escudo->gameObject().SetActive(true);
    co_await engine::WaitForSeconds(kTiempoEscudo);
    // From here an obstacle's touch counts again, and the collider comes back on to report it.
    resucitando = false;
    if (engine::Collider2D* colisionador = Colisionador()) colisionador->SetEnabled(true);
    if (escudo) escudo->gameObject().SetActive(false);
}

}  // namespace N042_JetPack
