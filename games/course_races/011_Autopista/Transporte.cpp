/*
 * Gives a vehicle its look and trigger box, then drives it along y until it leaves the screen.
 * Start reads sentido and indiceCoche once, so both must be set before it runs; Update moves the
 * vehicle only while the controller's jugando holds. A touched player is handed to the
 * controller's Morir, and nothing in him is changed here.
 */
#include "games/course_races/011_Autopista/Transporte.h"

#include <cmath>
#include <string>

#include "games/course_races/011_Autopista/G011_Autopista.h"
#include "games/course_races/011_Autopista/JugadorAutopista.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N011_Autopista {

void Transporte::Start() {
    // The picture is chosen first because the box, the Frente child and the windows take their
    // size from it. An index past the end of coches leaves the renderer's sprite as it was.
    const G011_Autopista* juego = G011_Autopista::instance.Get();
    engine::SpriteRenderer* spr = GetComponent<engine::SpriteRenderer>();
    if (spr && juego) {
        if (indiceCoche < 0) spr->sprite = juego->tren;
        else if (indiceCoche < int(juego->coches.size())) spr->sprite = juego->coches[size_t(indiceCoche)];
    }
    if (sentido > 0) transform().SetEulerAngles({0, 0, 180});
    // Sized to the picture; a trigger, since vehicles are moved by position and push nobody.
    auto* caja = gameObject().AddComponent<engine::BoxCollider2D>();
    caja->SetSize(spr ? spr->sprite.size : engine::Vector2(1, 1));
    caja->SetIsTrigger(true);
    if (engine::Transform* frente = transform().Find("Frente"); frente && spr)
        frente->SetLocalPosition({0, spr->sprite.size.y / 2.f - 0.3f, 0});
    if (indiceCoche < 0 && spr) PonerVentanas(spr->sprite.size.y);
}

void Transporte::PonerVentanas(float largo) {
    // A row of windows along the carriage, so a train reads as one at a glance.
    const engine::Sprite ventana =
        engine::Sprite::RoundedRectangle({0.5f, 0.42f}, 0.08f, engine::Color::FromBytes(210, 235, 245));
    // A length of 6 gives six windows, from y -2.4 to 1.6; a length of 1.5 or less gives none.
    for (float y = -largo / 2.f + 0.6f; y < largo / 2.f - 0.9f; y += 0.8f) {
        engine::GameObject* go = engine::GameObject::Create("Ventana", &transform());
        go->transform().SetLocalPosition({0, y, 0});
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = ventana;
        if (const auto* propio = GetComponent<engine::SpriteRenderer>()) r->sortingLayerName = propio->sortingLayerName;
        r->sortingOrder = 1;
    }
}

void Transporte::Update() {
    const G011_Autopista* juego = G011_Autopista::instance.Get();
    if (!juego || !juego->jugando) return;
    engine::Vector3 p = transform().position();
    p.y += velocidad * float(-sentido) * engine::Time::deltaTime();
    transform().SetPosition(p);
    const float salida = indiceCoche < 0 ? kSalidaTren : kSalidaCoche;
    // Only the far edge counts for each direction, so a vehicle that starts beyond the near edge
    // is not destroyed as it enters: a car with sentido 1 may start at y 12 and goes once below
    // -10.
    if ((sentido < 0 && p.y > salida) || (sentido > 0 && p.y < -salida)) engine::Destroy(&gameObject());
}

void Transporte::OnTriggerEnter2D(engine::Collider2D& otro) {
    engine::GameObject& go = otro.gameObject();
    if (!go.CompareTag(JugadorAutopista::kTag)) return;
    const JugadorAutopista* jugador = go.GetComponent<JugadorAutopista>();
    engine::Log::Message("TOQUE: " + std::to_string(jugador ? jugador->numPlayer : -1));
    if (G011_Autopista* juego = G011_Autopista::instance.Get()) juego->Morir(&go);
}

}  // namespace N011_Autopista
