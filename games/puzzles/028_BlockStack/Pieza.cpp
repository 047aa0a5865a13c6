/*
 * Turns the first touch into a drag of one block, then follows that block through the physics
 * until it settles or is lost. Update hands the touch to Empezar, Mover or Soltar by its phase,
 * and estadoPieza goes from espera to seleccionada and, on release, to descendiendo. From there
 * FixedUpdate and OnCollisionEnter2D take over, and the outcome is reported to the game through
 * PiezaEncajada or PiezaPerdida. Empezar must have set seleccionado for Mover and Soltar to act,
 * because a block's Update reads the touch without knowing which block it is meant for.
 */
#include "games/puzzles/028_BlockStack/Pieza.h"

#include <algorithm>
#include <cmath>

#include "games/puzzles/028_BlockStack/G028_BlockStack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace N028_BlockStack {

void Pieza::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

// Starts from 0 and takes minimums, so the result is 0 or less, also when there is no game or no
// piece yet.
float Pieza::BuscarZMaxima() const {
    float z = 0;
    const G028_BlockStack* juego = G028_BlockStack::instance.Get();
    if (!juego || !juego->piezasGO) return z;
    for (const engine::Transform* t : juego->piezasGO->transform().children()) z = std::min(z, t->position().z);
    return z;
}

void Pieza::Update() {
    const G028_BlockStack* juego = G028_BlockStack::instance.Get();
    if (!juego || !juego->jugando || juego->estadoJuego != G028_BlockStack::EstadoJuego::moviendoPiezas) return;
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch toque = engine::Input::GetTouch(0);
    const engine::Camera* camara = engine::Camera::main();
    if (!camara) return;
    const engine::Vector3 w = camara->ScreenToWorldPoint({toque.position.x, toque.position.y, 0});
    if (toque.phase == engine::TouchPhase::Began) Empezar({w.x, w.y});
    else if (toque.phase == engine::TouchPhase::Moved || toque.phase == engine::TouchPhase::Stationary) Mover({w.x, w.y});
    else if (toque.phase == engine::TouchPhase::Ended) Soltar({w.x, w.y});
}

void Pieza::Empezar(engine::Vector2 mundo) {
    if (estadoPieza != EstadoPieza::espera) return;
    const engine::Collider2D* bajo = engine::Physics2D::OverlapPoint(mundo);
    // The touch must hit this very block; without this test other waiting blocks would start a
    // drag from the same touch.
    if (!bajo || &bajo->gameObject() != &gameObject()) return;
    transform().SetLocalScale({1, 1, 1});
    const engine::Vector3 p = transform().position();
    // Offset from finger to block centre, added back in Mover and Soltar so the block does not
    // jump under the finger when it is grabbed.
    distancia = {p.x - mundo.x, p.y - mundo.y};
    transform().SetPosition({p.x, p.y, BuscarZMaxima() - 0.000001f});
    seleccionado = true;
}

void Pieza::Mover(engine::Vector2 mundo) {
    G028_BlockStack* juego = G028_BlockStack::instance.Get();
    if (!seleccionado || !juego) return;
    const engine::Vector3 p = transform().position();
    const float espera = juego->XLineaEspera(), lanzamiento = juego->XLineaLanzamiento();
    if (estadoPieza == EstadoPieza::espera) {
        transform().SetPosition({mundo.x + distancia.x, mundo.y + distancia.y, p.z});
        // Once the block's own x passes the waiting line it snaps to the launch line, and from
        // then on only its height follows the finger.
        if (transform().position().x > espera) {
            transform().SetPosition({lanzamiento, mundo.y + distancia.y, p.z});
            estadoPieza = EstadoPieza::seleccionada;
        }
    } else if (estadoPieza == EstadoPieza::seleccionada) {
        if (mundo.x < espera) {
            estadoPieza = EstadoPieza::espera;
            transform().SetPosition({mundo.x + distancia.x, mundo.y + distancia.y, p.z});
        } else {
            transform().SetPosition({lanzamiento, mundo.y + distancia.y, p.z});
        }
    }
}

void Pieza::Soltar(engine::Vector2 mundo) {
    G028_BlockStack* juego = G028_BlockStack::instance.Get();
    if (!seleccionado || !juego) return;
    seleccionado = false;
    if (estadoPieza == EstadoPieza::seleccionada) {
        transform().SetPosition({juego->XLineaLanzamiento(), mundo.y + distancia.y, transform().position().z});
        // Leaving espera and seleccionada makes Empezar and Mover ignore this block from now on,
        // and lets FixedUpdate start watching it.
        estadoPieza = EstadoPieza::descendiendo;
        if (rb) rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        juego->Lanzar(*this);
        return;
    }
    // Short of the waiting line: back to its slot, turned a further 45 degrees clockwise.
    juego->PosicionarEnHuecoLibre(*this);
    transform().Rotate({0, 0, -45});
}

void Pieza::FixedUpdate() {
    G028_BlockStack* juego = G028_BlockStack::instance.Get();
    if (!juego || !juego->jugando || estadoPieza != EstadoPieza::descendiendo || !rb || perdida) return;
    const float ahora = engine::Time::time();
    if (timerContacto > 0 && ahora > timerContacto) puedoEncajar = true;
    engine::Vector2 v = rb->velocity();
    const float rapidez = std::sqrt(v.x * v.x + v.y * v.y);
    if (rapidez > velocidad) {
        // Caps the speed at velocidad and keeps the direction: with a limit of 4, a velocity of
        // (6, 8) has speed 10 and becomes (2.4, 3.2).
        v = {v.x / rapidez * velocidad, v.y / rapidez * velocidad};
        rb->SetVelocity(v);
    }
    const bool quieta = std::min(rapidez, velocidad) <= 0.001f && std::abs(rb->angularVelocity()) <= 0.001f;
    const float x = transform().position().x;
    // All three conditions are needed: a block that is still but has not waited out its contact
    // time stays dynamic and is tested again on the next step.
    if (quieta && x > juego->XLineaLanzamiento() && puedoEncajar) {
        estadoPieza = EstadoPieza::colocada;
        rb->SetBodyType(engine::RigidbodyType2D::Static);
        juego->PiezaEncajada(gameObject());
        return;
    }
    if (x > juego->bordeDerecho + 2) {
        perdida = true;
        juego->PiezaPerdida(gameObject());
        return;
    }
    // At rest where it can never settle: lost after a while instead of holding the game for ever.
    if (quieta && x <= juego->XLineaLanzamiento()) {
        // A negative value means the clock is not running. Standing still since 20 s, the block is
        // lost at the first step from 23 s on; a movement in between sets it back to -1 and the
        // wait starts over.
        if (paradaDesde < 0) paradaDesde = ahora;
        else if (ahora - paradaDesde >= kTiempoParadaCorta) {
            perdida = true;
            juego->PiezaPerdida(gameObject());
        }
    } else {
        paradaDesde = -1;
    }
}

void Pieza::OnCollisionEnter2D(const engine::Collision2D&) {
    const G028_BlockStack* juego = G028_BlockStack::instance.Get();
    // A timerContacto above 0 means the first contact was already noted, so later bumps do not
    // push the deadline back.
    if (!juego || !juego->jugando || estadoPieza != EstadoPieza::descendiendo || timerContacto > 0) return;
    engine::Log::Message("Contacto");
    // Stores a deadline, not a duration: a first contact at 10 s gives 12 s, after which
    // FixedUpdate sets puedoEncajar.
    timerContacto = engine::Time::time() + cantidadTimerContacto;
}

}  // namespace N028_BlockStack
