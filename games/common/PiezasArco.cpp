/*
 * Supplies the parts that bow games put together: a power bar, an arrow's look and body, its
 * sounds and a pool. CuerpoFlecha runs on the arrow's root, and SonidosFlecha needs the game's
 * Flecha component, so it comes after that is added. CrearPoolFlechas takes the whole recipe as a
 * function and registers it as the pool's template.
 */
#include "games/common/PiezasArco.h"

#include <utility>

#include "games/common/BarraFuerza.h"
#include "games/common/Flecha.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PoolFlechas.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Comun {

BarraFuerza* ConstruirBarraFuerza(engine::GameObject& raiz, engine::Vector2 donde, float alto, int orden) {
    engine::GameObject& barra = Hijo(raiz, "BarraFuerza", donde);
    engine::Sprite relleno = engine::Sprite::Shape(engine::ShapeKind::Rectangle, {0.8f, alto}, engine::Color::white());
    // With the pivot on the left edge, a change of width leaves that end where it is.
    relleno.pivot = {0, 0.5f};
    Dibujo(barra, relleno, "Default", orden);
    auto* fuerza = barra.AddComponent<BarraFuerza>();
    // Hidden only after the component is added; the returned pointer is what the caller uses to
    // reach it.
    barra.SetActive(false);
    return fuerza;
}

void CuerpoFlecha(engine::GameObject& raiz) {
    using engine::Color;
    using engine::Sprite;
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Rectangle, {0.6f, 0.06f}, Color::FromBytes(250, 230, 190)), "Default", 20);
    // The head is 0.16 long about x 0.33, so it covers 0.25 to 0.41 and overlaps the shaft, which
    // ends at 0.3.
    engine::GameObject& punta = Hijo(raiz, "Punta", {0.33f, 0});
    // A quarter turn clockwise makes the triangle point along +x, the way the arrow faces.
    punta.transform().SetLocalEulerAngles({0, 0, -90});
    Dibujo(punta, Sprite::Shape(engine::ShapeKind::Triangle, {0.16f, 0.16f}, Color::FromBytes(200, 200, 210)), "Default", 21);
    Dibujo(Hijo(raiz, "Plumas", {-0.28f, 0}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.12f, 0.16f}, Color::FromBytes(230, 80, 60)),
           "Default", 21);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // Has no effect while the body is kinematic; it applies once the body is made dynamic.
    rb->SetGravityScale(0.6f);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    // Centred on the root, it spans x -0.25 to 0.25, shorter than the drawn arrow. As a trigger it
    // reports contacts without pushing anything.
    caja->SetSize({0.5f, 0.1f});
    caja->SetIsTrigger(true);
}

void SonidosFlecha(Flecha& flecha, const char* cuerda, const char* clavar) {
    flecha.sonidoDisparo = Fuente(Hijo(flecha.gameObject(), "SonidoDisparo"), cuerda);
    flecha.sonidoClavar = Fuente(Hijo(flecha.gameObject(), "SonidoClavar"), clavar);
}

engine::GameObject* CrearPoolFlechas(engine::Scene& scene, std::function<void(engine::GameObject&)> construir) {
    engine::GameObject* flechas = engine::GameObject::Create("Flechas");
    // The arrows hang from an object of their own, apart from the one that carries the pool
    // component.
    auto* pool = engine::GameObject::Create("PoolFlechas")->AddComponent<PoolFlechas>();
    pool->prefabElementoPool = scene.AddTemplate("Flecha", std::move(construir));
    pool->elementosGO = flechas;
    return flechas;
}

engine::ClipSynth::Samples SonidoCuerda() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(300, 120, 0.15f, engine::Waveform::Triangle, 0.4f), 18);
}

engine::ClipSynth::Samples SonidoClavar() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.08f, 0.5f, 0.3f, 5), 40);
}

}  // namespace Comun
