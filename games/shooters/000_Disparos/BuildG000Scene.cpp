/*
 * Assembles the arena and the two templates that the controller and the ships instantiate during
 * play. BuildG000Scene runs the shared preamble first because its buttons are handed to the
 * controller, then creates the controller before the walls, which are stored in it. The bullet
 * template comes before the ship template, whose builder captures it. Names, tags, child order and
 * audio placement set here are what Jugador, Bala and G000_Disparos look up later.
 */
#include "games/shooters/000_Disparos/BuildG000Scene.h"

#include <string>
#include <vector>

#include "framework/controls/ControlBotones.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/shooters/000_Disparos/Bala.h"
#include "games/shooters/000_Disparos/G000_Disparos.h"
#include "games/shooters/000_Disparos/Jugador.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"

namespace N000_Disparos {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
constexpr float kRadioNave = 0.42f;
const Color kFondo = Color::FromBytes(18, 22, 44);

engine::ClipSynth::Samples Disparo() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(1400, 500, 0.12f, engine::Waveform::Square, 0.25f), 20);
}
engine::ClipSynth::Samples Muerte() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.5f, 0.5f, 0.5f, 7), 8);
}


// A dart pointing along +x.
Sprite Nave(float tamano, Color color) {
    // Nose at x 0.5, two tail corners at -0.5 and a notch at -0.25 between them, which makes the
    // heading readable while the ship spins.
    return Sprite::Polygon({{0.5f, 0}, {-0.5f, 0.45f}, {-0.25f, 0}, {-0.5f, -0.45f}}, {tamano, tamano}, color);
}

void ConstruirJugador(GameObject& raiz, const engine::TemplateRef& bala) {
    raiz.tag = Jugador::kTag;
    // The outline, cleared when the ship is hit; the colour mark on top of it stays, shrunk.
    Dibujo(raiz, Nave(1.15f, Color::white()), "Default", 10);
    GameObject& marca = Hijo(raiz, "ColorJugador", {0.02f, 0});
    auto* color = Dibujo(marca, Nave(0.9f, Color::white()), "Default", 11);
    // The death sound sits on the mark and the shot sound on the root, because Jugador::Start
    // fetches one source from each object.
    Comun::Fuente(marca, "G000_Muerte");
    // The muzzle lies 0.72 ahead and a bullet's radius is 0.12, so a new bullet's rear edge is at
    // 0.60, clear of the ship's 0.42 radius. Moving it closer could let a ship hit itself, as a
    // bullet does not know its owner.
    GameObject& boca = Hijo(raiz, "PuntoDisparo", {0.72f, 0});
    Dibujo(boca, Sprite::Emoji("💥", 0.45f), "Default", 12);
    // Hidden until the first shot. Its transform is still used to find the ship's forward while it
    // is inactive.
    boca.SetActive(false);

    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // Jugador turns and moves the ship through its transform, so gravity and physical rotation are
    // kept out, and drag soon damps the push of a collision.
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    rb->SetDrag(8);
    raiz.AddComponent<engine::CircleCollider2D>()->SetRadius(kRadioNave);
    Comun::Fuente(raiz, "G000_Disparo");
    auto* jugador = raiz.AddComponent<Jugador>();
    jugador->bala = bala;
    jugador->puntoDisparoGO = &boca;
    jugador->colorJugador = color;
}

void ConstruirBala(GameObject& raiz) {
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {0.26f, 0.26f}, Color::FromBytes(255, 240, 120)), "Default", 20);
    // Set behind the centre on the local x axis, so it trails the flight once AsignarDireccion has
    // turned the bullet.
    GameObject& estela = Hijo(raiz, "Estela", {-0.16f, 0});
    Dibujo(estela, Sprite::Shape(engine::ShapeKind::Circle, {0.3f, 0.14f}, Color::FromBytes(255, 160, 40, 200)), "Default", 19);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // Bala::Update does the moving. Kinematic and trigger together let the bullet report contacts
    // without pushing or being pushed.
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(0.12f);
    circulo->SetIsTrigger(true);
    raiz.AddComponent<Bala>();
}

void ConstruirParedes(G000_Disparos& juego) {
    GameObject* bordes = GameObject::Create("Bordes");
    // Top, bottom, left, right: G000_Disparos::AlEmpezar places the children by this same index.
    // All four stay at the origin until then. The thickness of 2 puts a wall's inner face on the
    // view's edge when its centre is one unit outside.
    const Vector2 tamanos[4] = {{60, 2}, {60, 2}, {2, 30}, {2, 30}};
    const char* nombres[4] = {"Arriba", "Abajo", "Izquierda", "Derecha"};
    for (int k = 0; k < 4; ++k) {
        GameObject& pared = Hijo(*bordes, nombres[k]);
        pared.AddComponent<engine::BoxCollider2D>()->SetSize(tamanos[k]);
    }
    juego.bordesGO = bordes;
}

// Boxes that stop bullets: two either side of the middle, two toward the sides.
void ConstruirCajas() {
    // The middle pair spans 1.2 to 2.2 on either side, leaving a lane 2.4 wide through the centre.
    const Vector2 sitios[] = {{-1.7f, 0}, {1.7f, 0}, {-6.2f, 0}, {6.2f, 0}};
    GameObject* cajas = GameObject::Create("Cajas");
    for (const Vector2& sitio : sitios) {
        GameObject& caja = Hijo(*cajas, "Caja", sitio);
        // Bala stops on this tag, not on the collider as such; without it bullets would pass
        // through.
        caja.tag = Bala::kTagCaja;
        Dibujo(caja, Sprite::RoundedRectangle({1, 1}, 0.12f, Color::FromBytes(176, 118, 62)), "Default", 5);
        Dibujo(Hijo(caja, "Dibujo"), Sprite::Emoji("📦", 0.9f), "Default", 6);
        caja.AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    }
}

// Five and six players start in the middle of both long edges, where the middle seats' buttons sit:
// those buttons slide along their edge into the gap between the corner button and the ships.
void ApartarAsientosCentrales(ControlBotones& botones) {
    for (engine::Transform* asiento : botones.transform().children()) {
        auto* rect = asiento->gameObject().GetComponent<engine::RectTransform>();
        // Only seats anchored exactly at the middle are moved. Bottom ones go left to 0.227 and
        // top ones right to 0.773, mirror images of each other, and setting both anchors alike
        // keeps the anchor a single point.
        if (!rect || rect->anchorMin.x != 0.5f) continue;
        const float x = rect->anchorMin.y < 0.5f ? 0.227f : 0.773f;
        rect->anchorMin.x = rect->anchorMax.x = x;
    }
}

// A few fixed stars, the same every game.
void ConstruirCielo() { Comun::Estrellas(*GameObject::Create("Cielo"), 60, {17.8f, 10}, 2024, 0); }
}  // namespace

}  // namespace N000_Disparos

void BuildG000Scene(engine::Scene& scene) {
    using namespace N000_Disparos;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .fondo = kFondo,
        .sonidos = {{"G000_Disparo", Disparo}, {"G000_Muerte", Muerte}},
    });
    ConstruirCielo();
    ConstruirCajas();
    auto* juego = GameObject::Create("G000_Disparos")->AddComponent<G000_Disparos>();
    juego->controlBotones = base.botones;
    if (base.botones) ApartarAsientosCentrales(*base.botones);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    ConstruirParedes(*juego);
    // Captured by value in the ship's builder below, since this local is gone by the time ships
    // are made.
    const engine::TemplateRef bala = scene.AddTemplate("Bala", ConstruirBala);
    juego->prefabJugador = scene.AddTemplate("Jugador", [bala](GameObject& raiz) { ConstruirJugador(raiz, bala); });
}
