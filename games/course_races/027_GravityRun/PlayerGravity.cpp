/*
 * Moves one runner along the track and decides when its gravity turns over. While the race plays,
 * Update sets the pace from the view's speed, refreshes the ground flag and then reads the button,
 * in that order, because a flip is allowed only on the flag just computed. MoverJugador is called
 * separately: it lets a bot look ahead, advances x and reports deaths to the controller. The side
 * of gravity is held both in the body's gravity scale and in the object's rotation, which
 * CambiarGravedad turns together.
 */
#include "games/course_races/027_GravityRun/PlayerGravity.h"

#include <cmath>

#include "framework/controls/ControlBotones.h"
#include "framework/state/VariablesGlobales.h"
#include "games/course_races/027_GravityRun/G027_GravityRun.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TrailRenderer.h"

namespace N027_GravityRun {

using engine::Vector2;
using engine::Vector3;

namespace {
// Can be null, so the methods here test the result before using it.
G027_GravityRun* Juego() { return G027_GravityRun::instance.Get(); }
}  // namespace

void PlayerGravity::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    // The box is measured once; a later change to the collider does not reach the ground check or
    // the look-ahead. Without a box the one-unit defaults stay.
    if (const auto* caja = GetComponent<engine::BoxCollider2D>()) {
        sizeCollider = caja->size();
        offsetCollider = caja->offset();
    }
    suelo_altoBox = 0.1f;
    frente_anchoBox = 1.f;
}

void PlayerGravity::AsignarColor() {
    const G027_GravityRun* juego = Juego();
    const int aspecto = juego && numPlayer >= 0 && numPlayer < int(juego->arrayAnimaciones.size())
                            ? juego->arrayAnimaciones[size_t(numPlayer)]
                            : 0;
    if (auto* anim = GetComponent<engine::Animator>()) anim->Play(NombreAspecto(aspecto));
    // The trail is expected on the second child, so changing the order of the runner's children
    // would leave it uncoloured.
    engine::Transform* estela = transform().GetChild(1);
    auto* trail = estela ? estela->gameObject().GetComponent<engine::TrailRenderer>() : nullptr;
    if (!trail) return;
    const VariablesGlobales* globales = VariablesGlobales::instance.Get();
    engine::Color color = globales ? globales->ColorJugador(numPlayer) : engine::Color::grey();
    color.a = 1.f;
    trail->startColor = color;
    // The same colour at zero alpha makes the trail fade out along its length.
    color.a = 0.f;
    trail->endColor = color;
}

bool PlayerGravity::DirigidoPorBot() const {
    const G027_GravityRun* juego = Juego();
    return bot || (juego && juego->EsBot(numPlayer));
}

float PlayerGravity::SignoOrientacion() const { return transform().up().y >= 0.f ? 1.f : -1.f; }

void PlayerGravity::Update() {
    const G027_GravityRun* juego = Juego();
    if (!juego || !juego->jugando) return;
    CalcularVelocidad();
    ComprobarSuelo();
    LeerBoton();
}

void PlayerGravity::CalcularVelocidad() {
    const G027_GravityRun* juego = Juego();
    if (!juego) return;
    float factor = 1.1f;
    // A person runs at 1.1 times the view's speed, so 3.6 gives 3.96, and a bot at 1.05, which
    // gives 3.78. In Single the bot's factor grows by 0.0018 a level: level 11 gives 1.068.
    if (DirigidoPorBot()) factor = juego->single() ? 1.05f + 0.0018f * float(juego->nivel() - 1) : 1.05f;
    velocidad = juego->velocidadCamara * factor;
}

void PlayerGravity::ComprobarSuelo() {
    const float s = SignoOrientacion();
    const Vector3 escala = transform().localScale();
    const float sx = std::fabs(escala.x), sy = std::fabs(escala.y);
    const float w = sizeCollider.x, h = sizeCollider.y, oy = offsetCollider.y;
    const Vector3 p = transform().position();
    // The box sits 0.01 beyond the collider's foot, on the side the runner falls toward. With a
    // collider 1 high, no offset and scale 1, its centre is 0.5 + 0.01 + 0.05 = 0.56 below the
    // runner, or 0.56 above once turned over.
    suelo_boxPosition = p + Vector3(0, oy * sy * s - h * sy * 0.5f * s - (0.01f + suelo_altoBox * 0.5f) * s, 0);
    // At half the collider's width, a surface that reaches only under the runner's outer edge does
    // not count as ground.
    suelo_boxSize = Vector3(w * sx * 0.5f, suelo_altoBox, 0);
    const Vector3 abajo = -transform().up();
    // The runners' layer is left out, so standing on another runner does not allow a flip.
    const int capas = engine::Layers::GetMask({kCapaPista, kCapaSoporte});
    tocandoTierraBoxCast = bool(engine::Physics2D::BoxCast({suelo_boxPosition.x, suelo_boxPosition.y},
                                                           {suelo_boxSize.x, suelo_boxSize.y}, 0.f,
                                                           {abajo.x, abajo.y}, 0.01f, capas));
}

void PlayerGravity::LeerBoton() {
    const G027_GravityRun* juego = Juego();
    if (juego && juego->Pulsado(numPlayer)) {
        if (pulsado) return;
        // A press is used up even when the runner is in the air.
        if (tocandoTierraBoxCast) CambiarGravedad();
        pulsado = true;
    } else {
        pulsado = false;
    }
}

void PlayerGravity::MoverJugador() {
    G027_GravityRun* juego = Juego();
    if (!juego) return;
    // The look-ahead comes before the move and relies on the ground flag left by the last Update.
    if (DirigidoPorBot()) IABot();
    const float paso = engine::Time::deltaTime();
    // At speed 3.96 a step of 0.02 seconds advances 0.0792, or 0.1188 in a sprint. Only x is
    // changed here; height is left to the body's gravity.
    const float avance = (enSprint ? 1.5f : 1.f) * velocidad * paso;
    engine::Transform& t = transform();
    t.SetPosition(t.position() + Vector3(avance, 0, 0));
    if (enSprint && engine::Time::time() > timerSprint) enSprint = false;
    const Vector3 p = t.position();
    // Beyond 5 the runner has passed the outer face of the strips. Falling more than 3 units
    // behind the view's left edge also kills, except for a bot's seat; a person's seat handed to
    // the bot is still held to it. The else keeps one step from reporting the same death twice.
    if (std::fabs(p.y) > 5.f) juego->JugadorMuerto(*this);
    else if (!bot && p.x + 3.f < juego->Bordes().izquierdo) juego->JugadorMuerto(*this);
}

void PlayerGravity::CambiarGravedad() {
    if (rb) {
        // Without this the speed of the old fall would carry on against the new gravity.
        rb->SetVelocity({0, 0});
        rb->SetGravityScale(-rb->gravityScale());
    }
    // Half a turn about the runner's own x axis reverses its up direction, which SignoOrientacion
    // reads, yet keeps it facing right.
    transform().Rotate({1, 0, 0}, 180.f, engine::Space::Self);
}

void PlayerGravity::Sprint() {
    enSprint = true;
    timerSprint = engine::Time::time() + tiempoSprint;
    // Bots get the boost without the sound.
    if (bot) return;
    G027_GravityRun* juego = Juego();
    if (engine::AudioSource* fuente = juego ? juego->aSource.Get() : nullptr) fuente->PlayOneShot(fuente->clip);
}

void PlayerGravity::IABot() {
    const float s = SignoOrientacion();
    const Vector3 p = transform().position();
    const Vector3 abajo = -transform().up();
    const int pista = engine::Layers::GetMask({kCapaPista});
    // The ray starts one unit ahead at the runner's height and has no length limit, so track at
    // any distance on the falling side counts as floor.
    const engine::RaycastHit2D suelo =
        engine::Physics2D::Raycast({p.x + 1.f, p.y}, {abajo.x, abajo.y}, engine::Mathf::Infinity, pista);
    if (!suelo) {
        // No track under the point ahead.
        if (tocandoTierraBoxCast) CambiarGravedad();
        return;
    }
    const Vector3 escala = transform().localScale();
    const float sy = std::fabs(escala.y);
    // Drawn anew on each call, so bots do not all flip at the same distance. The box's centre
    // stays put while its width grows from 1 to 4: for a collider one unit wide it reaches between
    // 1.5 and 3 units ahead of the runner's centre.
    const float r = engine::Random::Range(0.f, 3.f);
    frente_boxPosition = p + Vector3(sizeCollider.x * 0.5f + frente_anchoBox * 0.5f, offsetCollider.y * sy * s, 0);
    frente_boxSize = Vector3(frente_anchoBox + r, sizeCollider.y * sy, 0);
    if (engine::Physics2D::OverlapBox({frente_boxPosition.x, frente_boxPosition.y},
                                      {frente_boxSize.x, frente_boxSize.y}, 0.f, pista)) {
        if (tocandoTierraBoxCast) CambiarGravedad();
    }
}

}  // namespace N027_GravityRun
