/*
 * Runs a head from its start to its death or arrival: Start picks its side, Update turns taps into
 * blocks, and FixedUpdate moves it and checks the band and the goal. The sign signo, +1 on the
 * floor and -1 on the ceiling, lets the same code serve both sides. Collisions and triggers meet
 * in Tocar, and a death calls Chocar before it is reported to the controller. Outside play,
 * Update, FixedUpdate and Tocar do nothing.
 */
#include "games/section_runners/038_Apilados/Cabeza.h"

#include <cmath>

#include "games/common/PoolDinamico.h"
#include "games/section_runners/038_Apilados/Cuerpo.h"
#include "games/section_runners/038_Apilados/G038_Apilados.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N038_Apilados {

namespace {
G038_Apilados* Juego() { return G038_Apilados::instance.Get(); }
bool Jugando() { return Juego() && Juego()->jugando; }
}  // namespace

float Cabeza::AlturaBloque(float yCabeza) { return engine::Mathf::Round(yCabeza); }

void Cabeza::Start() {
    const engine::Vector3 p = transform().position();
    if (PosicionBoton() > 2) {
        // A seat on the far side: along the ceiling, upside down, falling upward.
        signo = -1;
        transform().Rotate({1, 0, 0}, 180.f);
        transform().SetPosition({p.x, kAlturaSalida, 0});
    } else {
        signo = 1;
        transform().SetPosition({p.x, -kAlturaSalida, 0});
    }
    if (engine::Rigidbody2D* cuerpo = rb.Get()) cuerpo->SetGravityScale(float(signo));
}

void Cabeza::Update() {
    if (!Jugando()) return;
    if (BotonPulsado()) {
        // The flag remembers the press, so holding the button adds one block and the next needs a
        // release.
        if (!pulsado) {
            Apilar();
            pulsado = true;
        }
    } else {
        pulsado = false;
    }
}

bool Cabeza::SinSitio() const {
    const engine::Vector2 arriba{0, float(signo)};
    // The box is 0.09 thick and starts 0.6 out, so its near edge, at 0.555, clears the head's own
    // collider, which ends at 0.5; the sweep carries its far edge to 1.345.
    const engine::Vector2 centro = transform().position2D() + arriba * kDistanciaCaja;
    const engine::RaycastHit2D golpe = engine::Physics2D::BoxCast(centro, kCajaSitio, 0, arriba, kBarridoSitio);
    return golpe.collider && !golpe.collider->gameObject().CompareTag(kTagObstaculo);
}

void Cabeza::Apilar() {
    G038_Apilados* juego = Juego();
    if (!juego || finJuego) return;
    if (!resucitando && SinSitio()) return;
    Comun::PoolDinamico* pool = juego->poolCuerpos.Get();
    engine::GameObject* bloque = pool ? pool->ObtenerElemento() : nullptr;
    if (!bloque) return;
    Cuerpo* cuerpo = bloque->GetComponent<Cuerpo>();
    if (!cuerpo) return;
    cuerpo->AsignarPlayer(numPlayer, signo);
    const engine::Vector3 p = transform().position();
    // Rounding drops the small gap left by contacts: a head at -4.99 gives a block at -5 and moves
    // to -4; on the ceiling, 4.99 gives 5 and 4.
    const float yBloque = AlturaBloque(p.y);
    bloque->transform().SetPosition({p.x, yBloque, 0});
    if (engine::Rigidbody2D* cuerpoBloque = cuerpo->rb.Get()) cuerpoBloque->SetPosition({p.x, yBloque});
    transform().SetPosition({p.x, yBloque + float(signo), 0});
    if (engine::Rigidbody2D* propio = rb.Get()) propio->SetPosition({p.x, yBloque + float(signo)});
    // Switched on last, once side, colour and place are set, so a reused block does not appear
    // where it last was.
    bloque->SetActive(true);
}

void Cabeza::FixedUpdate() {
    G038_Apilados* juego = Juego();
    if (!juego || !juego->jugando || finJuego) return;
    const engine::Vector3 p = transform().position();
    const float x = p.x + juego->velocidad * engine::Time::fixedDeltaTime();
    transform().SetPosition({x, p.y, 0});
    if (engine::Rigidbody2D* cuerpo = rb.Get()) {
        // Forward motion comes only from the step above; the body keeps just its vertical speed,
        // so gravity still acts.
        cuerpo->SetVelocity({0, cuerpo->velocity().y});
        cuerpo->SetAngularVelocity(0);
    }
    // Blinking gives no cover here: unlike Tocar, this test does not look at resucitando.
    if (std::fabs(p.y) > kBanda) {
        Chocar();
        juego->Morir(numPlayer);
    } else if (juego->metaColocada && x > juego->posicionMeta + kEscalonMeta * float(numPlayer)) {
        // Finish lines are staggered by player number: at 1.4 each, player 3 arrives once he is
        // 4.2 past posicionMeta.
        JugadorRunner::LlegadaMeta();
        juego->LlegadaMeta(numPlayer);
    }
}

void Cabeza::OnCollisionEnter2D(const engine::Collision2D& colision) {
    if (colision.gameObject) Tocar(*colision.gameObject);
}

void Cabeza::OnTriggerEnter2D(engine::Collider2D& otro) { Tocar(otro.gameObject()); }

void Cabeza::OnTriggerStay2D(engine::Collider2D& otro) { Tocar(otro.gameObject()); }

void Cabeza::Tocar(const engine::GameObject& otro) {
    if (!Jugando() || finJuego || resucitando || !otro.CompareTag(kTagObstaculo)) return;
    Chocar();
    Juego()->Morir(numPlayer);
}

}  // namespace N038_Apilados
