/*
 * Drives a runner in physics steps: FixedUpdate picks a push from the stick or the bot's aim, and
 * Moverse applies it, caps the speed, turns the body, adds the floor's carry and then tests for a
 * fall or the finish. The bot's aim comes from a separate timer, which refreshes target from the
 * current waypoint while the steps in between steer toward the last value. Caer and Resucitar open
 * and close a fall; until the state is normal again, FixedUpdate does nothing. Start relies on the
 * components that Awake gathers, and most uses tolerate one that is absent.
 */
#include "games/course_races/039_FallChicos/PlayerFallChicos.h"

#include <cmath>

#include "framework/state/VariablesGlobales.h"
#include "games/course_races/039_FallChicos/G039_FallChicos.h"
#include "games/course_races/039_FallChicos/NodoPath.h"
#include "games/course_races/039_FallChicos/NodosPath.h"
#include "games/course_races/039_FallChicos/NombreSuelo.h"
#include "games/course_races/039_FallChicos/PiezasTramo.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace N039_FallChicos {

using engine::Mathf;
using engine::Vec2;
using engine::Vector2;

G039_FallChicos* PlayerFallChicos::Juego() const { return G039_FallChicos::instance.Get(); }

void PlayerFallChicos::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    anim = GetComponent<engine::Animator>();
    spr = GetComponent<engine::SpriteRenderer>();
    col = GetComponent<engine::Collider2D>();
    aSource = GetComponent<engine::AudioSource>();
}

void PlayerFallChicos::Start() {
    maxVelocidad = maxVelocidadOriginal;
    velRotacion = velRotacionOriginal;
    // People get a tenth more push, 495 against 450. A person's runner handed to the bot uses
    // IA_aceleracion and so loses that bonus.
    aceleracion = aceleracionOriginal * (bot ? 1.f : 1.1f);
    IA_aceleracion = aceleracionOriginal;
    sueloMask = engine::Layers::MaskOf({PiezasTramo::kCapaSuelo});
    IA_mask = engine::Layers::MaskOf({PiezasTramo::kCapaObstaculos, PiezasTramo::kCapaPelotas});
    // Each runner idles from its own point of the loop so the field does not move in step.
    if (anim) anim->Play("parado", -1, engine::Random::Range(0.05f, 1.2f));
    if (bot || manejadoPorBot) ElegirDesvio();
    // Runs for people's runners too, so a seat handed over mid-race has its target kept up to
    // date.
    InvokeRepeating(&PlayerFallChicos::CalcularTarget, 0.f, kIntervaloTarget);
    // Until a checkpoint is reached, a fall leads back to the middle of the band, 2 units inside
    // the view's right edge: with the edge at 9, to x 7.
    if (G039_FallChicos* juego = Juego()) puntoControl = {juego->bordeDerechoCamara - 2.f, 0.f};
    if (bot && posicionText) {
        if (engine::Transform* etiqueta = posicionText->transform().parent()) etiqueta->gameObject().SetActive(false);
    }
}

void PlayerFallChicos::ElegirDesvio() {
    desvioObjetivo = engine::Random::Range(-kDesvioMaximo, kDesvioMaximo);
    desvioElegido_ = true;
}

void PlayerFallChicos::AsignarColor() {
    if (!spr) return;
    if (!bot) {
        const VariablesGlobales* globales = VariablesGlobales::instance.Get();
        spr->color = globales ? globales->ColorJugador(numPlayer) : engine::Color::grey();
        return;
    }
    // Counts on the integer Range leaving out its upper bound, since index 12 would lie past the
    // table.
    const int gris = kGrises[engine::Random::Range(0, 12)];
    spr->color = engine::Color::FromBytes(uint8_t(gris), uint8_t(gris), uint8_t(gris), 255);
}

void PlayerFallChicos::FixedUpdate() {
    G039_FallChicos* juego = Juego();
    // Falling, arrived and eliminated runners stop here, so they get no push, no floor probe and
    // no second report.
    if (!juego || !juego->jugando || estadoPlayer != EstadosPlayer::normal || muerto || !rb) return;
    const float paso = engine::Time::fixedDeltaTime();
    Vector2 fuerza;
    // A person's runner handed to the bot is steered and pushed exactly as a bot.
    if (bot || manejadoPorBot) {
        // Covers a seat handed over after Start; the flag keeps the offset from being drawn again
        // on every step.
        if (!desvioElegido_) ElegirDesvio();
        // Only the direction to the aim counts, not the distance: with a step of 0.02 s the push
        // is 450 * 0.02 = 9.
        fuerza = Vec2::Normalized(PuntoDeMira() - rb->position()) * IA_aceleracion * paso;
    } else {
        // Normalizing drops the stick's tilt, so a half-tilted stick pushes as hard as a full one.
        fuerza = Vec2::Normalized(juego->Direccion(numPlayer)) * aceleracion * paso;
    }
    Moverse(fuerza);
    // The course runs toward -x, so a larger x is further behind: with the view's edge at 10, a
    // person is out beyond 11.5. A fallen runner is tested again only after it resumes racing, and
    // may then be out if its checkpoint has been left behind.
    if (!bot && transform().position().x - kMargenEliminacion > juego->bordeDerechoCamara) {
        // Set before the report, so the guard at the top stops a second one.
        muerto = true;
        juego->Morir(numPlayer);
    }
}

// The steps depend on their order: the speed is capped before heading and animation use it, and
// the floor probe comes before the edge and finish tests because it may itself start a fall.
void PlayerFallChicos::Moverse(Vector2 fuerza) {
    G039_FallChicos* juego = Juego();
    rb->AddForce(fuerza);
    Vector2 velocidad = rb->velocity();
    if (Vec2::Magnitude(velocidad) > maxVelocidad) {
        // Scales the vector and keeps its direction: (60,80) has length 100 and becomes (48,64)
        // under a cap of 80.
        velocidad = Vec2::Normalized(velocidad) * maxVelocidad;
        rb->SetVelocity(velocidad);
    }
    // A runner at rest has no direction of travel and keeps its last heading.
    if (velocidad.x != 0.f || velocidad.y != 0.f) {
        const engine::Quaternion haciaDonde = engine::Quat::Euler(0, 0, Mathf::Atan2Deg(velocidad.y, velocidad.x));
        // Closes roughly a fifth of the remaining angle per step, so turns are quick at first and
        // then ease out.
        const engine::Quaternion giro = engine::Quat::Lerp(transform().rotation(), haciaDonde, velRotacion);
        rb->SetRotation(engine::Quat::EulerAngles(giro).z);
    }
    // The carry shifts the position and leaves the velocity alone, so it escapes the speed cap and
    // does not affect heading or running animation. A floor at 1.5 units per second moves the
    // runner 0.03 in a 0.02 s step.
    const Vector2 arrastre = Suelo();
    if (arrastre.x != 0.f || arrastre.y != 0.f)
        rb->SetPosition(rb->position() + arrastre * engine::Time::fixedDeltaTime());
    if (anim) anim->SetFloat("miVelocidad", Vec2::Magnitude(rb->velocity()));

    // A runner already falling from the probe is neither counted again as falling nor as arriving.
    if (estadoPlayer != EstadosPlayer::normal) return;
    // Leaving the band is tested first, so a runner outside it falls even beyond the finish line.
    // A posicionMeta of 0 stands for no finish line, which is why it is excluded below.
    if (std::fabs(rb->position().y) > kLimiteBanda) {
        Caer();
    } else if (juego && juego->posicionMeta != 0.f && rb->position().x < juego->posicionMeta) {
        // The state changes before the race is told, and later steps then stop at the guard, so an
        // arrival is reported once.
        estadoPlayer = EstadosPlayer::meta;
        juego->LlegadaMeta(numPlayer);
        if (anim) anim->SetFloat("miVelocidad", 0.f);
    }
}

// A cast of zero length is an overlap test with a 0.2 box. The runner falls only when the whole
// box is off the floor, so its centre can overhang an edge by 0.1. Where floors overlap, the
// single hit returned decides the carry.
Vector2 PlayerFallChicos::Suelo() {
    const engine::RaycastHit2D suelo =
        engine::Physics2D::BoxCast(rb ? rb->position() : transform().position2D(), {0.2f, 0.2f}, 0.f, {1, 0}, 0.f,
                                   sueloMask);
    if (!suelo) {
        // A runner that is already falling or has arrived does not start another fall.
        if (estadoPlayer == EstadosPlayer::normal) Caer();
        tocandoSuelo = false;
        return {0, 0};
    }
    tocandoSuelo = true;
    return NombreSuelo::Leer(suelo.collider->gameObject().name);
}

void PlayerFallChicos::ReproducirCaida() {
    if (!aSource || clipsAudio.empty()) return;
    const engine::AudioClipRef& clip = clipsAudio[size_t(engine::Random::Range(0, int(clipsAudio.size())))];
    if (clip) aSource->PlayOneShot(clip);
}

// Leaving the normal state halts steering, and the disabled collider stops the fallen runner from
// blocking others or touching checkpoints.
void PlayerFallChicos::Caer() {
    const G039_FallChicos* juego = Juego();
    const float x = transform().position().x;
    // Bots are heard only inside the view; humans always.
    if (!bot || (juego && x > juego->bordeIzquierdoCamara && x < juego->bordeDerechoCamara)) ReproducirCaida();
    estadoPlayer = EstadosPlayer::cayendo;
    if (anim) anim->SetTrigger("Morir");
    if (spr) spr->sortingLayerName = "Fondo-4";
    if (col) col->SetEnabled(false);
}

void PlayerFallChicos::Resucitar() {
    estadoPlayer = EstadosPlayer::normal;
    // Restores the racing size, whatever the fall animation did to it.
    transform().SetLocalScale({kEscalaNormal, kEscalaNormal, 1});
    // Through the body, so the next physics step starts from the checkpoint.
    if (rb) {
        rb->SetPosition(puntoControl);
        // 180 degrees faces -x, the direction of the course.
        rb->SetRotation(180.f);
    }
    // The transform is set as well because the elimination and sound checks read it and not the
    // body.
    transform().SetPosition({puntoControl.x, puntoControl.y, 0});
    transform().SetRotation(engine::Quat::Euler(0, 0, 180));
    // Only the index goes back here; target follows at the next CalcularTarget, up to 0.3 s later.
    indiceNodo = indiceNodoPuntoControl;
    if (col) col->SetEnabled(true);
    if (spr) spr->sortingLayerName = "Default";
}

// Progress is a falling x, so with -12 stored an offer at -5 is ignored and one at -20 is taken;
// being pushed back past an old checkpoint costs nothing. A first waypoint with a negative index
// still moves the respawn point but not the waypoint to resume from.
void PlayerFallChicos::EstablecerPuntoControl(Vector2 punto, const NodosPath& nodosPath) {
    if (!(punto.x < puntoControl.x)) return;
    puntoControl = punto;
    // A list without waypoints leaves the runner resuming from the waypoint it had.
    if (!nodosPath.nodos.empty() && nodosPath.nodos.front() && nodosPath.nodos.front()->indiceGlobal >= 0)
        indiceNodoPuntoControl = nodosPath.nodos.front()->indiceGlobal;
}

Vector2 PlayerFallChicos::PuntoDeMira() const {
    if (!rb) return target;
    // The offset fades out over the last 2 units, so every waypoint is still reached exactly.
    const float distancia = Vec2::Distance(target, rb->position());
    // For an offset of 0.3: at 2 units or more it applies in full, at 1.25 it is halved to 0.15,
    // and from 0.5 inward it is zero.
    return target + Vector2(0, desvioObjetivo * Mathf::Clamp01((distancia - 0.5f) / 1.5f));
}

// Keeps the previous target when the index is outside the list, the waypoint is gone or its rule
// yields no value, so a bot still has somewhere to steer.
void PlayerFallChicos::CalcularTarget() {
    const G039_FallChicos* juego = Juego();
    if (!juego || indiceNodo < 0 || indiceNodo >= int(juego->nodosPath.size())) return;
    const NodoPath* nodo = juego->nodosPath[size_t(indiceNodo)].Get();
    if (!nodo) return;
    if (const auto nuevo = nodo->CalcularTarget(*this)) target = *nuevo;
}

void PlayerFallChicos::MostrarLugar(int lugar) {
    lugarMostrado = lugar;
    if (posicionText) posicionText->text = std::to_string(lugar);
}

void PlayerFallChicos::LateUpdate() {
    if (!posicionText) return;
    // A label hanging directly from the runner is left alone, as resetting that parent would undo
    // the runner's own heading.
    if (engine::Transform* etiqueta = posicionText->transform().parent(); etiqueta && etiqueta != &transform())
        etiqueta->SetRotation(engine::Quat::identity());
}

// Casts three parallel rays one unit ahead, from the centre and 0.2 to either side. Blocked only
// on the up side, it pushes the other way; with all three clear, it pushes along the course; any
// other mix, such as both sides blocked, pushes toward the up side.
void PlayerFallChicos::UpdateBot() {
    const G039_FallChicos* juego = Juego();
    if (!rb || !juego) return;
    if (engine::Time::time() < proximoGiro) return;
    proximoGiro = engine::Time::time() + frecuenciaGiro;
    const Vector2 frente = Vec2::Normalized(transform().right());
    const Vector2 lado = Vec2::Normalized(transform().up());
    const Vector2 origen = transform().position2D() + frente * 0.2f;
    const bool bloqueadoArriba = bool(engine::Physics2D::Raycast(origen + lado * 0.2f, frente, 1.f, IA_mask));
    const bool bloqueadoAbajo = bool(engine::Physics2D::Raycast(origen - lado * 0.2f, frente, 1.f, IA_mask));
    const bool bloqueadoFrente = bool(engine::Physics2D::Raycast(origen, frente, 1.f, IA_mask));
    const float empuje = IA_aceleracion * engine::Time::fixedDeltaTime();
    if (bloqueadoArriba && !bloqueadoAbajo) {
        rb->AddForce(-lado * empuje);
    } else if (!bloqueadoArriba && !bloqueadoAbajo && !bloqueadoFrente) {
        rb->AddForce(Vector2(Mathf::Sign(juego->bordeIzquierdoCamara), 0) * empuje);
        // A clear way lifts the 0.3 s wait, so the next call probes again at once; after a
        // sideways push the wait stands.
        proximoGiro = 0;
    } else {
        rb->AddForce(lado * empuje);
    }
}

}  // namespace N039_FallChicos
