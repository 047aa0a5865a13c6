/*
 * Moves a ship, times its shots and handles its hits. Update runs the clocks for blinking, firing
 * and the bot's mode, while FixedUpdate first holds the ship inside the game's borders and then
 * applies a push from the stick or from FuerzaBot. Bala calls Parpadear on a hit and the trigger
 * handler does so on a ram; until FinParpadear, the parpadeando flag keeps Update from firing. The
 * movement methods use the game instance and rb unchecked, relying on FixedUpdate's tests.
 */
#include "games/shooters/014_Naves/JugadorNave.h"

#include <cmath>

#include "games/common/EfectoSprite.h"
#include "games/common/JuegoComun.h"
#include "framework/state/VariablesGlobales.h"
#include "games/shooters/014_Naves/Bala.h"
#include "games/shooters/014_Naves/Enemigo.h"
#include "games/shooters/014_Naves/G014_Naves.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N014_Naves {

void JugadorNave::Start() {
    aSource = GetComponent<engine::AudioSource>();
    rb = GetComponent<engine::Rigidbody2D>();
    spr = GetComponent<engine::SpriteRenderer>();
    const G014_Naves* juego = G014_Naves::instance.Get();
    // Single levels slow the ships' fire, bots included: level 1 keeps 0.75 s between shots, level
    // 5 waits 0.75 + 4 x 0.06 = 0.99 s.
    if (juego && juego->EsSingle()) espacioBalas += float(juego->plazas().nivel - 1) * 0.06f;
    Colorear();
    IA_estado = engine::Random::Range(0, 6);
}

void JugadorNave::Colorear() {
    if (spr) spr->color = Comun::Globales().ColorJugador(numPlayer);
}

void JugadorNave::Update() {
    const G014_Naves* juego = G014_Naves::instance.Get();
    if (!juego || !juego->jugando) return;
    const float ahora = engine::Time::time();
    if (parpadeando) {
        if (ahora > finParpadeo) FinParpadear();
    } else if (ahora > proximaBala) {
        Disparar();
    }
    // Each 2 s the bot gets a new mode and new distances. Humans draw them too, but UpdateJugador
    // does not read them.
    if (ahora > IA_siguienteCambio) {
        IA_distanciaAtacar = engine::Random::Range(6.f, 8.f);
        IA_distaciaEsquivar = engine::Random::Range(3.f, 5.f);
        IA_estado = engine::Random::Range(0, 6);
        IA_siguienteCambio = ahora + 2;
    }
}

void JugadorNave::FixedUpdate() {
    const G014_Naves* juego = G014_Naves::instance.Get();
    if (!juego || !juego->jugando || !rb) return;
    // Back on the edge it crossed, at rest; nothing else this step.
    engine::Vector2 p = rb->position();
    // One border is corrected per step, height before width. A ship past a corner has y fixed now
    // and x on the next step, since y then equals its border and no longer counts as outside.
    bool fuera = true;
    if (p.y > juego->bordeSuperior) p.y = juego->bordeSuperior;
    else if (p.y < juego->bordeInferior) p.y = juego->bordeInferior;
    else if (p.x < juego->bordeIzquierdo) p.x = juego->bordeIzquierdo;
    else if (p.x > juego->bordeDerecho) p.x = juego->bordeDerecho;
    else fuera = false;
    if (fuera) {
        rb->SetPosition(p);
        rb->SetVelocity({0, 0});
        return;
    }
    if (bot) UpdateBot();
    else UpdateJugador();
}

void JugadorNave::UpdateJugador() {
    const G014_Naves& juego = *G014_Naves::instance;
    // Any deflection pushes with full force.
    const engine::Vector2 d = engine::Vec2::Normalized(juego.Direccion(numPlayer));
    // The push is scaled by the step, so a longer physics step means a stronger force. At 0.02 s
    // it is 200 x 0.02 = 4, which the body's mass of 0.1 and drag of 10 balance at about 4 units a
    // second.
    rb->AddForce(d * (aceleracion * engine::Time::fixedDeltaTime()));
    const engine::Vector2 v = rb->velocity();
    if (engine::Vec2::Magnitude(v) > maxVelocidad) rb->SetVelocity(engine::Vec2::Normalized(v) * maxVelocidad);
}

engine::Vector2 JugadorNave::FuerzaBot() {
    const G014_Naves& juego = *G014_Naves::instance;
    int mascara = 0;
    const int capa = engine::Layers::NameToLayer("miLayer0");
    if (capa < 0) engine::Log::Error("Layer no existe");
    else mascara = 1 << capa;
    const engine::Vector2 yo = rb->position();
    const engine::Vector2 caja{1, 1};
    // Enemies and their bullets only: the ship itself lies on another layer.
    if (engine::Physics2D::BoxCast(yo, caja, 0, {0, 1}, 1, mascara)) {
        IA_estado = engine::Random::Range(0, 6);
        return {0, -1};
    }
    if (engine::Physics2D::BoxCast(yo, caja, 0, {0, -1}, 1, mascara)) {
        IA_estado = engine::Random::Range(0, 6);
        return {0, 1};
    }
    // Something ahead makes the bot back off and step away from its centre, climbing when the
    // heights are equal. With a dodge distance of 4, a target at (2, 0.5) gives (-1, -1); one at
    // (3.5, 0.5), farther than 3, gives (-0.5, -1), a gentler retreat.
    if (const engine::RaycastHit2D delante = engine::Physics2D::BoxCast(yo, caja, 0, {1, 0}, IA_distaciaEsquivar, mascara)) {
        const engine::Vector2 d = delante.collider->transform().position2D() - yo;
        engine::Vector2 f{0, d.y > 0 ? -1.f : 1.f};
        if (engine::Vec2::Magnitude(d) > IA_distaciaEsquivar - 1) f += engine::Vector2{0.5f, 0};
        f += engine::Vector2{-1, 0};
        IA_estado = engine::Random::Range(0, 6);
        return f;
    }
    // Reached when no cast hit anything, so dodging comes before the mode. 0 climbs, 1 dives, 3
    // holds, and other values go on to the attack below.
    switch (IA_estado) {
        case 0: return {0, 1};
        case 1: return {0, -1};
        case 3: return {0, 0};
        default: break;
    }
    engine::Vector2 f{0, 0};
    if (!juego.enemigosGO) return f;
    // Each enemy far enough ahead votes for its side, wrecks included until they are removed. With
    // a distance of 7 and the ship at the origin, enemies at (8, 2), (9, 1) and (10, -3) add up to
    // (0.3, 1): climb, drifting forward.
    for (engine::Transform* hijo : juego.enemigosGO->transform().children()) {
        const engine::Vector2 e = hijo->position2D();
        if (e.x - yo.x <= IA_distanciaAtacar) continue;
        const engine::Vector2 d = e - yo;
        if (d.y > 0.5f) f += engine::Vector2{0, 1};
        else if (d.y < -0.5f) f += engine::Vector2{0, -1};
        if (engine::Vec2::Magnitude(d) > IA_distanciaAtacar - 0.5f) f += engine::Vector2{0.1f, 0};
    }
    return f;
}

void JugadorNave::UpdateBot() {
    // Normalising makes a crowd of votes push no harder than a single dodge.
    const engine::Vector2 f = engine::Vec2::Normalized(FuerzaBot());
    rb->AddForce(f * (IA_maxForce * engine::Time::fixedDeltaTime()));
    const engine::Vector2 v = rb->velocity();
    if (engine::Vec2::Magnitude(v) > IA_maxVelocity) rb->SetVelocity(engine::Vec2::Normalized(v) * IA_maxVelocity);
}

void JugadorNave::Disparar() {
    const G014_Naves* juego = G014_Naves::instance.Get();
    if (juego && juego->prefabBala) {
        const engine::Vector3 p = transform().position();
        engine::GameObject* go = engine::Instantiate(*juego->prefabBala, p, engine::Quat::identity(),
                                                     juego->balasGO ? &juego->balasGO->transform() : nullptr);
        if (auto* bala = go->GetComponent<Bala>()) {
            // Bala defaults to the enemy's side, so this must be set before its Start picks
            // heading, tag and look.
            bala->deNave = true;
            bala->numPlayer = numPlayer;
        }
    }
    proximaBala = engine::Time::time() + espacioBalas;
}

void JugadorNave::Parpadear() {
    // A hit during a blink starts no second routine and only moves the end: hits at 10 s and 12 s
    // keep the ship blinking until 16 s. That leaves lastRoutine pointing at the one routine to
    // stop.
    if (!parpadeando) {
        parpadeando = true;
        if (spr) lastRoutine = StartCoroutine(Comun::EfectoSprite::Parpadeo(Comun::Efectos::JugadorNave, spr.Get()));
        const G014_Naves* juego = G014_Naves::instance.Get();
        if (aSource && juego && juego->EsHumano(numPlayer)) aSource->Play();
    }
    finParpadeo = engine::Time::time() + tiempoParpadeo;
}

void JugadorNave::FinParpadear() {
    parpadeando = false;
    // A full interval passes before the next shot, so the ship does not fire the moment it
    // recovers.
    proximaBala = engine::Time::time() + espacioBalas;
    // Stopped before Colorear, so the blink cannot write over the restored colour.
    StopCoroutine(lastRoutine);
    lastRoutine = {};
    Colorear();
}

void JugadorNave::OnTriggerEnter2D(engine::Collider2D& otro) {
    const G014_Naves* juego = G014_Naves::instance.Get();
    if (!juego || !juego->jugando || !otro.gameObject().CompareTag(Enemigo::kTag)) return;
    auto* enemigo = otro.gameObject().GetComponent<Enemigo>();
    // A ram destroys the enemy without a kill; one already going down is passed through.
    if (!enemigo || enemigo->derribado) return;
    Parpadear();
    enemigo->Derribar();
}

}  // namespace N014_Naves
