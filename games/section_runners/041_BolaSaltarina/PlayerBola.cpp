/*
 * Drives one ball through the race. Start picks its side and sets signo, which gravity, jumps and
 * the ground test all follow. Update reads the button every frame but only leaves a request in
 * deboSaltar; FixedUpdate spends it, pushes the ball, caps its speed and decides between crash and
 * finish. Contacts go through Tocar, while Turbo lifts the speed cap until ComprobarSuelo next
 * finds ground.
 */
#include "games/section_runners/041_BolaSaltarina/PlayerBola.h"

#include <cmath>

#include "games/common/MotorRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N041_BolaSaltarina {

namespace {
const Comun::MotorRunner* Motor() { return Comun::MotorRunner::actual.Get(); }
bool Jugando() { return Motor() && Motor()->jugando; }
int Capa(const char* nombre) { return engine::Layers::NameToLayer(nombre); }
}  // namespace

void PlayerBola::Start() {
    const engine::Vector3 p = transform().position();
    if (PosicionBoton() > 2) {
        // A seat on the far side: along the ceiling, upside down, falling upward.
        gameObject().layer = Capa("miLayer1");
        // Both ball layers count as ground, so a ball can also jump off another ball; the last
        // layer is this side's own surface.
        layerMaskSalto = (1 << Capa("miLayer0")) | (1 << Capa("miLayer1")) | (1 << Capa("miLayer3"));
        signo = -1;
        transform().Rotate({1, 0, 0}, 180.f);
        transform().SetPosition({p.x, 3, 0});
    } else {
        gameObject().layer = Capa("miLayer0");
        layerMaskSalto = (1 << Capa("miLayer0")) | (1 << Capa("miLayer1")) | (1 << Capa("miLayer2"));
        signo = 1;
        transform().SetPosition({p.x, -3, 0});
    }
    if (engine::Rigidbody2D* cuerpo = rb.Get()) cuerpo->SetGravityScale(cuerpo->gravityScale() * float(signo));
}

bool PlayerBola::HaySuelo() const {
    const engine::Vector2 arriba{0, 1};
    // For a floor ball resting at y -3 the box centres on -3.6, just inside the surface at -3.5;
    // signo mirrors this to 3.6 on the ceiling.
    const engine::Vector2 centro = transform().position2D() - arriba * (float(signo) * 0.6f);
    return engine::Physics2D::OverlapBox(centro, {0.8f, 0.09f}, 0, layerMaskSalto) != nullptr;
}

void PlayerBola::ComprobarSuelo() {
    grounded = HaySuelo();
    if (grounded) {
        saltos = 0;
        turbo = false;
    }
}

void PlayerBola::Update() {
    if (!Jugando()) return;
    ComprobarSuelo();
    if (BotonPulsado()) {
        // Only the change from released to pressed asks for a jump, so holding the button does not
        // spend the second one.
        if (!pulsado) {
            pulsado = true;
            Saltar();
        }
    } else {
        pulsado = false;
    }
}

void PlayerBola::FixedUpdate() {
    const Comun::MotorRunner* motor = Motor();
    if (!motor || !motor->jugando || finJuego) return;
    engine::Rigidbody2D* cuerpo = rb.Get();
    if (!cuerpo) return;
    if (deboSaltar) {
        // Dropping the vertical speed first gives the second jump the same kick whether the ball
        // is rising or falling.
        cuerpo->SetVelocity({cuerpo->velocity().x, 0});
        cuerpo->AddForce({0, kFuerzaSalto * float(signo)});
        saltos++;
        deboSaltar = false;
    }
    cuerpo->AddForce({kFuerzaAvance, 0});
    if (!turbo) {
        if (cuerpo->velocity().x > kVelocidadMaxima) cuerpo->SetVelocity({kVelocidadMaxima, cuerpo->velocity().y});
        cuerpo->SetAngularVelocity(0);
    }
    const engine::Vector3 p = transform().position();
    // One step at normal speed resets the count, so brief bumps never add up to a crash.
    tiempoQuieta = cuerpo->velocity().x < kVelocidadAtascada ? tiempoQuieta + engine::Time::fixedDeltaTime() : 0.f;
    const bool atascada = tiempoQuieta >= kTiempoAtascada || p.x < motor->Bordes().izquierdo - kMargenAtras;
    if (std::fabs(p.y) > kBanda || atascada) {
        Chocar();
        Comun::MotorRunner::actual->Morir(numPlayer);
    } else if (motor->metaColocada && p.x > motor->posicionMeta + kEscalonMeta * float(numPlayer)) {
        // Player 0 finishes at posicionMeta and player 3 must go 4.2 further, which spreads the
        // arrived balls out.
        JugadorRunner::LlegadaMeta();
        Comun::MotorRunner::actual->LlegadaMeta(numPlayer);
    }
}

void PlayerBola::OnCollisionEnter2D(const engine::Collision2D& colision) {
    if (colision.gameObject) Tocar(*colision.gameObject);
}

void PlayerBola::OnTriggerEnter2D(engine::Collider2D& otro) { Tocar(otro.gameObject()); }

void PlayerBola::Tocar(engine::GameObject& otro) {
    if (!Jugando() || finJuego || !otro.CompareTag(kTagObstaculo)) return;
    engine::Log::Message("Collision " + otro.name);
    if (resucitando) return;
    Chocar();
    Comun::MotorRunner::actual->Morir(numPlayer);
}

void PlayerBola::Turbo(engine::Vector2 direccion) {
    engine::Log::Message("Turbo (" + std::to_string(direccion.x) + ", " + std::to_string(direccion.y) + ")");
    turbo = true;
    if (engine::Rigidbody2D* cuerpo = rb.Get()) {
        // Cancels the incoming motion so that the pad's direction alone sets the launch.
        cuerpo->SetVelocity({0, 0});
        cuerpo->AddForce(direccion * 50000.f);
    }
}

}  // namespace N041_BolaSaltarina
