/*
 * Carries a block through one use and readies it for the next. AsignarPlayer resets it for a
 * column, FixedUpdate moves it at the same speed as the heads, and Chocar ends the run, called by
 * Tocar on an obstacle or by the controller's DerribarColumna. The flag chocado separates the two
 * stages: once it is set, the block neither runs nor reacts to contacts until it is assigned
 * again.
 */
#include "games/section_runners/038_Apilados/Cuerpo.h"

#include "framework/state/VariablesGlobales.h"
#include "games/common/EfectoSprite.h"
#include "games/section_runners/038_Apilados/Cabeza.h"
#include "games/section_runners/038_Apilados/G038_Apilados.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N038_Apilados {

namespace {
bool Jugando() { return G038_Apilados::instance && G038_Apilados::instance->jugando; }
}  // namespace

void Cuerpo::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    spr = GetComponent<engine::SpriteRenderer>();
}

void Cuerpo::AsignarPlayer(int jugador, int lado) {
    numPlayer = jugador;
    sentido = lado;
    // A knock effect left from the block's last use would otherwise go on working on it in its new
    // column.
    StopAllCoroutines();
    if (engine::Rigidbody2D* cuerpo = rb.Get()) {
        cuerpo->SetGravityScale(float(sentido));
        cuerpo->SetVelocity({0, 0});
        cuerpo->SetAngularVelocity(0);
    }
    // Chocar switches the collider off, so a reused block needs it back before it can carry a
    // head.
    if (auto* colisionador = GetComponent<engine::Collider2D>()) colisionador->SetEnabled(true);
    chocado = false;
    if (engine::SpriteRenderer* sprite = spr.Get())
        sprite->color = VariablesGlobales::instance ? VariablesGlobales::instance->ColorJugador(numPlayer)
                                                    : engine::Color::white();
}

void Cuerpo::FixedUpdate() {
    if (!Jugando() || chocado) return;
    const float velocidad = G038_Apilados::instance->velocidad;
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x + velocidad * engine::Time::fixedDeltaTime(), p.y, 0});
    if (engine::Rigidbody2D* cuerpo = rb.Get()) {
        // Only the vertical speed is kept: the step above already moves the block forward, and a
        // sideways push would pull it out of its column.
        cuerpo->SetVelocity({0, cuerpo->velocity().y});
        cuerpo->SetAngularVelocity(0);
    }
}

void Cuerpo::OnCollisionEnter2D(const engine::Collision2D& colision) {
    if (colision.gameObject) Tocar(*colision.gameObject);
}

void Cuerpo::OnTriggerEnter2D(engine::Collider2D& otro) { Tocar(otro.gameObject()); }

void Cuerpo::Tocar(const engine::GameObject& otro) {
    if (!Jugando() || chocado || !otro.CompareTag(Cabeza::kTagObstaculo)) return;
    Chocar();
}

void Cuerpo::Chocar() {
    // Set first, so that FixedUpdate stops moving the block and later contacts cannot start a
    // second effect.
    chocado = true;
    if (auto* colisionador = GetComponent<engine::Collider2D>()) colisionador->SetEnabled(false);
    if (engine::Rigidbody2D* cuerpo = rb.Get()) cuerpo->SetVelocity({0, cuerpo->velocity().y});
    StartCoroutine(Comun::EfectoSprite::Choque(Comun::Efectos::CuerpoChoque, spr.Get(), &gameObject()));
}

}  // namespace N038_Apilados
