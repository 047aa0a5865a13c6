/*
 * Moves a delivery figure and handles its parcel. While the game runs, FixedUpdate either sets a
 * stray back on the field or passes control to the stick or the steering. Paquete calls
 * CogerPaquete on pickup; a collision ends the carry through CaerPaquete or EntregarPaquete, which
 * share DevolverPaquete. miPaquete is the one record of carrying, and the speeds change together
 * with it.
 */
#include "games/arena/013_Paquetes/JugadorPaquetes.h"

#include <string>

#include "games/arena/013_Paquetes/G013_Paquetes.h"
#include "games/arena/013_Paquetes/Recogida.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N013_Paquetes {

using engine::Vec2;
using engine::Vector2;

namespace {
Vector2 Plano(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

// Copies from the untouched originals, so repeated pickups cannot wear the speeds down.
void JugadorPaquetes::VelocidadesOriginales() {
    aceleracion = aceleracionOriginal;
    maxVelocidad = maxVelocidadOriginal;
    velRotacion = velRotacionOriginal;
}

void JugadorPaquetes::Start() {
    VelocidadesOriginales();
    rb = GetComponent<engine::Rigidbody2D>();
    aSource = GetComponent<engine::AudioSource>();
    // The figure must already stand in its zone's row. In the scene this target is x = -7.75,
    // while a figure of radius 0.28 meets the zone's edge at -7.62, so a bot heading there bumps
    // into the zone.
    IA_recogidaObjetivo = transform().position() + engine::Vector3(-0.3f, 0, 0);
    // Comes before TomarBot, which seeks the position found here.
    BuscarPaqueteObjetivo();
    if (rb) rb->SetDrag(dragPersona);
    if (bot) TomarBot();
}

// Runs from Start or when a seat changes hands during play, so the figure may already hold a
// parcel; it then heads for the zone at reduced limits.
void JugadorPaquetes::TomarBot() {
    bot = true;
    if (rb) rb->SetDrag(dragBot);
    IA_steering = std::make_unique<Comun::SteeringBehaviour2D>(gameObject(),
                                                               Comun::FiltroObstaculos{G013_Paquetes::kTagVehiculo, ""});
    IA_steering->EvitarObstaculosOn(1.f);
    IA_steering->SeekOn(Plano(Cargando() ? IA_recogidaObjetivo : IA_posObjetivo));
    LimitesBot(Cargando() ? IA_factor : 1.f);
}

void JugadorPaquetes::BuscarPaqueteObjetivo() {
    // CrearPaquetes names each parcel after its owner's number. Without a match the previous
    // target stays.
    const std::string nombre = std::to_string(numPlayer);
    for (engine::GameObject* paq : engine::GameObject::FindGameObjectsWithTag(G013_Paquetes::kTagPaquete))
        if (paq->name == nombre) IA_posObjetivo = paq->transform().position();
}

void JugadorPaquetes::FixedUpdate() {
    const G013_Paquetes* juego = G013_Paquetes::instance.Get();
    engine::Rigidbody2D* cuerpo = rb.Get();
    if (!juego || !juego->jugando || !cuerpo) return;
    // A person's seat handed to the bot during the run.
    if (!bot && juego->EsBot(numPlayer)) TomarBot();
    // A figure off the field is set back on its edge and skips its move this step.
    const Vector2 p = cuerpo->position();
    Vector2 dentro = p;
    // The comparisons are strict, so a figure set exactly on the edge moves again next step. One
    // side is corrected at a time, height first: past a corner it takes two steps.
    if (p.y > kLimiteY) dentro = {p.x, kLimiteY};
    else if (p.y < -kLimiteY) dentro = {p.x, -kLimiteY};
    else if (p.x < juego->bordeIzquierdo) dentro = {juego->bordeIzquierdo, p.y};
    else if (p.x > juego->bordeDerecho) dentro = {juego->bordeDerecho, p.y};
    if (dentro != p) {
        cuerpo->SetPosition(dentro);
        cuerpo->SetVelocity({0, 0});
        return;
    }
    if (bot) UpdateBot();
    else UpdateJugador();
}

void JugadorPaquetes::UpdateJugador() {
    const G013_Paquetes* juego = G013_Paquetes::instance.Get();
    engine::Rigidbody2D& cuerpo = *rb;
    const Vector2 d = juego ? juego->Direccion(numPlayer) : Vector2{0, 0};
    // The direction is normalized, so a slight tilt of the stick pushes as hard as a full one.
    cuerpo.AddForce(Vec2::Normalized(d) * aceleracion * engine::Time::fixedDeltaTime());
    Vector2 v = cuerpo.velocity();
    if (Vec2::Magnitude(v) > maxVelocidad) {
        v = Vec2::Normalized(v) * maxVelocidad;
        cuerpo.SetVelocity(v);
    }
    // A figure at rest keeps its heading; the angle of a zero vector would turn it toward 0
    // degrees.
    if (v.x != 0.f || v.y != 0.f) {
        const engine::Quaternion hacia = engine::Quat::Euler(0, 0, engine::Mathf::Atan2Deg(v.y, v.x));
        // Each step covers a fixed share of the remaining turn: with the scene's values 0.3
        // empty-handed and 0.24 loaded.
        const engine::Quaternion giro = engine::Quat::Lerp(transform().rotation(), hacia, engine::Mathf::Clamp01(velRotacion));
        cuerpo.SetRotation(engine::Quat::EulerAngles(giro).z);
    }
}

void JugadorPaquetes::UpdateBot() {
    if (IA_steering) IA_steering->UpdateCombined();
}

// Scales the base limits, not the current ones, so calls do not compound: 0.8 gives speed 4.8 and
// force 3.2.
void JugadorPaquetes::LimitesBot(float multiplicador) {
    if (!IA_steering) return;
    IA_steering->maxVelocity = IA_maxVelocity * multiplicador;
    IA_steering->maxForce = IA_maxForce * multiplicador;
}

void JugadorPaquetes::OnCollisionEnter2D(const engine::Collision2D& choque) {
    if (!choque.gameObject) return;
    engine::GameObject& otro = *choque.gameObject;
    if (Cargando() && otro.CompareTag(G013_Paquetes::kTagVehiculo)) CaerPaquete();
    // Carrying is checked again because CaerPaquete may just have emptied the hands.
    if (!Cargando() || !otro.CompareTag(G013_Paquetes::kTagRecogida)) return;
    const Recogida* zona = otro.GetComponent<Recogida>();
    if (zona && zona->numRecogida == numPlayer) EntregarPaquete();
}

void JugadorPaquetes::CogerPaquete(engine::GameObject& paquete) {
    // A parcel already in hand is not taken twice.
    if (miPaquete.Get() == &paquete) return;
    miPaquete = &paquete;
    paquete.transform().SetParent(&transform(), false);
    // UpdateJugador turns the local x axis along the motion, so the parcel rides ahead of a
    // person's figure.
    paquete.transform().SetLocalPosition({0.4f, 0, 0});
    paquete.transform().SetLocalRotation(engine::Quat::identity());
    // With the scene's values the push drops from 450 to 360 and the top speed from 4.5 to 3.6,
    // until DevolverPaquete restores them.
    aceleracion *= factor;
    maxVelocidad *= factor;
    velRotacion *= factor;
    if (!bot) return;
    IA_posObjetivo = IA_recogidaObjetivo;
    if (IA_steering) IA_steering->SeekOn(Plano(IA_posObjetivo));
    LimitesBot(IA_factor);
}

bool JugadorPaquetes::DevolverPaquete() {
    G013_Paquetes* juego = G013_Paquetes::instance.Get();
    engine::GameObject* paquete = miPaquete.Get();
    if (!paquete) return false;
    if (juego) juego->ColocarPaquete(*paquete);
    miPaquete.Reset();
    VelocidadesOriginales();
    return true;
}

void JugadorPaquetes::VolverAPorPaquete(float multiplicador) {
    if (!bot) return;
    // The parcel may have landed in another slot than before, so callers put it back first and its
    // position is looked up anew.
    BuscarPaqueteObjetivo();
    if (IA_steering) IA_steering->SeekOn(Plano(IA_posObjetivo));
    LimitesBot(multiplicador);
}

void JugadorPaquetes::CaerPaquete() {
    if (DevolverPaquete()) VolverAPorPaquete(IA_factor);
}

void JugadorPaquetes::EntregarPaquete() {
    // Stops when nothing was carried, so one parcel is not counted twice.
    if (!DevolverPaquete()) return;
    if (aSource) aSource->Play();
    if (G013_Paquetes* juego = G013_Paquetes::instance.Get()) juego->PaqueteEntregado(numPlayer);
    VolverAPorPaquete(1.f / IA_factor);
}

}  // namespace N013_Paquetes
