#pragma once
// Small steps every scene builder takes again and again: a child placed in its parent, a sprite drawn
// on an object in a sorting layer, a deadly zone a player's touch reports, a sound source, and a sky
// of fixed stars.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Comun {

// A new child of padre at a local position.
inline engine::GameObject& Hijo(engine::GameObject& padre, const std::string& nombre, engine::Vector2 donde = {0, 0}) {
    engine::GameObject* go = engine::GameObject::Create(nombre, &padre.transform());
    go->transform().SetLocalPosition({donde.x, donde.y, 0});
    return *go;
}

// Draws a sprite on go, in a sorting layer and at an order within it.
inline engine::SpriteRenderer* Dibujo(engine::GameObject& go, engine::Sprite sprite, const char* capa, int orden = 0) {
    auto* dibujo = go.AddComponent<engine::SpriteRenderer>();
    dibujo->sprite = std::move(sprite);
    dibujo->sortingLayerName = capa;
    dibujo->sortingOrder = orden;
    return dibujo;
}

// A deadly zone: a trigger box of that size on go, tagged as the game's players look for it (a player
// blinking after a continue passes through, as a trigger does not push).
inline engine::BoxCollider2D* CajaObstaculo(engine::GameObject& go, const char* tag, engine::Vector2 caja) {
    go.tag = tag;
    auto* zona = go.AddComponent<engine::BoxCollider2D>();
    zona->SetSize(caja);
    zona->SetIsTrigger(true);
    return zona;
}

// An audio source on go that plays a registered sound only when asked.
inline engine::AudioSource* Fuente(engine::GameObject& go, const char* clip) {
    auto* fuente = go.AddComponent<engine::AudioSource>();
    fuente->playOnAwake = false;
    fuente->clip = engine::AudioClip::Synth(clip);
    return fuente;
}

// Small white stars scattered over an area centred on padre, the same ones for the same seed.
inline void Estrellas(engine::GameObject& padre, int cuantas, engine::Vector2 area, uint32_t semilla, int orden) {
    const auto siguiente = [&semilla](float ancho) {
        semilla = semilla * 1664525u + 1013904223u;
        return float(semilla % 10000u) / 10000.f * ancho - ancho / 2;
    };
    for (int k = 0; k < cuantas; ++k) {
        const float x = siguiente(area.x);
        const float y = siguiente(area.y);
        const float d = 0.04f + float(k % 3) * 0.035f;
        Dibujo(Hijo(padre, "Estrella", {x, y}), engine::Sprite::Shape(engine::ShapeKind::Circle, {d, d}, engine::Color(1, 1, 1, 0.55f)),
               "Default", orden);
    }
}

}  // namespace Comun
