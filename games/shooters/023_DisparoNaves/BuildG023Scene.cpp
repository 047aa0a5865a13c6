/*
 * Builds the ship battle out of drawn shapes, emoji and synthesised sounds, with no image files.
 * The common preamble runs first, because its menu, buttons, scoreboards and canvas are used
 * further on. Background and rocks are created directly, while ships, shots, explosions and
 * pick-ups are registered as templates, each with a function that fills in an empty root object.
 * The controller comes last and receives the references and templates it needs to create ships and
 * pick-ups; the shots and explosions belong to their own pools.
 */
#include "games/shooters/023_DisparoNaves/BuildG023Scene.h"

#include "games/common/PanelCuentaAtras.h"
#include "shell/menus/AgregarMenus.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PoolDisparos.h"
#include "games/common/PoolExplosiones.h"
#include "games/common/PreambuloEscena.h"
#include "games/shooters/023_DisparoNaves/Disparo.h"
#include "games/shooters/023_DisparoNaves/G023_DisparoNaves.h"
#include "games/shooters/023_DisparoNaves/ItemDisparo.h"
#include "games/shooters/023_DisparoNaves/Obstaculo.h"
#include "games/shooters/023_DisparoNaves/PlayerDisparoNaves.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace N023_DisparoNaves {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
// The view is twice the playfield's height: the band of play (y within ±4) runs through the middle
// and the seat buttons and scoreboards sit above and below it.
constexpr float kTamanoVista = 8;
const Color kFondo = Color::FromBytes(10, 12, 30);
const Color kBanda = Color::FromBytes(26, 32, 70);

engine::ClipSynth::Samples Laser() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(1600, 700, 0.09f, engine::Waveform::Square, 0.2f), 25);
}
engine::ClipSynth::Samples Anillo() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(400, 1400, 0.25f, engine::Waveform::Saw, 0.25f), 0.01f, 0.1f);
}
engine::ClipSynth::Samples Explosion() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.7f, 0.6f, 0.6f, 23), 6);
}


// A dart with its nose on the positive x axis, so the object's local right is the way it points.
// The third corner, at -0.25, cuts the notch in the tail.
Sprite Dardo(float tamano, Color color) {
    return Sprite::Polygon({{0.5f, 0}, {-0.5f, 0.45f}, {-0.25f, 0}, {-0.5f, -0.45f}}, {tamano, tamano}, color);
}

void ConstruirNave(GameObject& raiz) {
    // Shots, pick-ups and rocks recognise a ship by this tag, so without it a ship could neither
    // be hit, nor collect anything, nor push a rock.
    raiz.tag = PlayerDisparoNaves::kTag;
    // The body in the player's colour (the base tints it) over a white rim.
    Dibujo(raiz, Dardo(0.95f, Color::white()), "Default", 11);
    // Larger than the body (1.2 against 0.95) and one order lower, so only its outline shows
    // around it.
    Dibujo(Hijo(raiz, "Borde", {-0.02f, 0}), Dardo(1.2f, Color::white()), "Default", 10);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    // A bump against a rock or another ship must not turn the nose: the heading is left to the
    // ship's own code.
    rb->SetFreezeRotation(true);
    // Slightly less than half the body's length (0.475), so the tip of the nose can overlap
    // something without touching it.
    raiz.AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    raiz.AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* nave = raiz.AddComponent<PlayerDisparoNaves>();
    nave->sonidoLineal = Comun::Fuente(Hijo(raiz, "SonidoLineal"), "G023_Laser");
    nave->sonidoCircular = Comun::Fuente(Hijo(raiz, "SonidoCircular"), "G023_Anillo");
}

void ConstruirDisparo(GameObject& raiz) {
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {0.3f, 0.3f}, Color::FromBytes(255, 245, 140)), "Default", 20);
    // The trail sits at negative x, which is behind the shot because InicializarDisparo turns
    // local x to the flight direction.
    Dibujo(Hijo(raiz, "Estela", {-0.2f, 0}), Sprite::Shape(engine::ShapeKind::Circle, {0.36f, 0.16f}, Color::FromBytes(255, 150, 40, 200)),
           "Default", 19);
    // Disparo moves its own transform, so the body is kinematic and neither gravity nor pushes
    // bend its path.
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(0.14f);
    // A trigger reports the contact to OnTriggerEnter2D without shoving the ship or rock it meets.
    circulo->SetIsTrigger(true);
    raiz.AddComponent<Disparo>();
}

// Only a picture: G023_DisparoNaves places it, shows it and hides it again after 3 s.
void ConstruirExplosion(GameObject& raiz) { Dibujo(raiz, Sprite::Emoji("💥", 1.1f), "Default", 30); }

void ConstruirItem(GameObject& raiz) {
    // A starting look only; CambiarTipoItem replaces the sprite once the kind of pick-up is known.
    Dibujo(raiz, Sprite::Emoji("🔫", 0.9f), "Default", 8);
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    // With the ship's 0.4 radius, a pick-up is reached when the two centres are within 0.85.
    circulo->SetRadius(0.45f);
    circulo->SetIsTrigger(true);
    raiz.AddComponent<ItemDisparo>();
}

void ConstruirRocas() {
    // Two pairs mirrored through the centre, so neither half of the band starts with more cover
    // than the other.
    const Vector2 sitios[] = {{-6, 2.2f}, {6, -2.2f}, {-10.5f, -1.8f}, {10.5f, 1.8f}};
    GameObject* rocas = GameObject::Create("Obstaculos");
    for (const Vector2& sitio : sitios) {
        GameObject& roca = Hijo(*rocas, "Obstaculo", sitio);
        // For a shot to burst on the rock, this must be the same text as Disparo::kTagObstaculo.
        roca.tag = Obstaculo::kTag;
        Dibujo(roca, Sprite::Shape(engine::ShapeKind::Circle, {1.3f, 1.3f}, Color::FromBytes(120, 104, 96)), "Default", 5);
        Dibujo(Hijo(roca, "Dibujo"), Sprite::Emoji("🪨", 1.2f), "Default", 6);
        auto* rb = roca.AddComponent<engine::Rigidbody2D>();
        rb->SetGravityScale(0);
        // Drag on both movement and spin brings a rock back to rest after a ship has pushed it.
        rb->SetDrag(0.4f);
        rb->SetAngularDrag(0.5f);
        // Just inside the drawn disc, whose radius is 0.65.
        roca.AddComponent<engine::CircleCollider2D>()->SetRadius(0.62f);
        roca.AddComponent<Obstaculo>();
    }
}

// The band of play with a rim at the edges the ships wrap at, and fixed stars.
void ConstruirFondo() {
    GameObject* fondo = GameObject::Create("Fondo");
    // The band reaches y = ±4.25, a little past the ±4 limits of play, and the rim lines at ±4.3
    // close it off.
    Dibujo(*fondo, Sprite::Shape(engine::ShapeKind::Rectangle, {40, 8.5f}, kBanda), "Default", -10);
    for (float y : {-4.3f, 4.3f})
        Dibujo(Hijo(*fondo, "Borde", {0, y}), Sprite::Shape(engine::ShapeKind::Rectangle, {40, 0.08f}, Color(0.6f, 0.7f, 1, 0.6f)),
               "Default", -9);
    Comun::Estrellas(*fondo, 90, {29, 8.5f}, 23, -8);
}
}  // namespace

}  // namespace N023_DisparoNaves

void BuildG023Scene(engine::Scene& scene) {
    using namespace N023_DisparoNaves;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .tamanoCamara = kTamanoVista,
        .fondo = kFondo,
        .sonidos = {{"G023_Laser", Laser}, {"G023_Anillo", Anillo}, {"G023_Explosion", Explosion}},
        .marcadores = true,
    });
    // Pick-ups may land anywhere along the band's sides: the pause button goes up into the top strip.
    if (base.menu) shell::ColocarBotonPausa(*base.menu, {0.2f, 1});
    ConstruirFondo();
    ConstruirRocas();

    auto* explosiones = GameObject::Create("PoolExplosiones")->AddComponent<Comun::PoolExplosiones>();
    explosiones->prefabElementoPool = scene.AddTemplate("Explosion", ConstruirExplosion);
    // The pool's own object is handed over as the holder of its elements; the shot pool below is
    // set up the same way.
    explosiones->elementosGO = &explosiones->gameObject();
    auto* disparos = GameObject::Create("PoolDisparos")->AddComponent<Comun::PoolDisparos>();
    disparos->prefabDisparo = scene.AddTemplate("Disparo", ConstruirDisparo);
    disparos->disparosGO = &disparos->gameObject();

    GameObject* controlador = GameObject::Create("G023_DisparoNaves");
    auto* juego = controlador->AddComponent<G023_DisparoNaves>();
    juego->controlBotones = base.botones;
    juego->marcadores = base.marcadores;
    // The clock stands clear of the middle scoreboards, toward the corner on each side.
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform(), 400);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("Nave", ConstruirNave);
    juego->itemsGO = GameObject::Create("Items");
    juego->prefabItem = scene.AddTemplate("Item", ConstruirItem);
    // The order must follow TipoItemDisparo, whose value is the index: lineal is 0 and circular is
    // 1.
    juego->spriteItems = {Sprite::Emoji("🔫", 0.9f), Sprite::Emoji("✴️", 0.9f)};
    juego->sonidoExplosion = Comun::Fuente(*controlador, "G023_Explosion");
}
