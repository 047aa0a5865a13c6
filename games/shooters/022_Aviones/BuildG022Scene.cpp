/*
 * Puts together the plane game's scene: a sky with a solid ground and ceiling, the game object,
 * and the template its planes are made from. BuildG022Scene first runs the shared preamble, which
 * hands back the button controls and the scoreboards, and then wires those into G022_Aviones with
 * the players' parent and the plane template. ConstruirAvion is passed as a function, so the
 * plane's parts are described here but belong to the template.
 */
#include "games/shooters/022_Aviones/BuildG022Scene.h"

#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/shooters/022_Aviones/G022_Aviones.h"
#include "games/shooters/022_Aviones/PlayerAvion.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N022_Aviones {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
const Color kCielo = Color::FromBytes(120, 190, 240);
const Color kHierba = Color::FromBytes(90, 170, 80);
// The ground's top and the ceiling's underside: the planes fly between them, in view.
constexpr float kSuelo = -3.6f;
// The room between ground and ceiling is 3.9 + 3.6 = 7.5 units high; the slabs below are placed
// from these two values, so moving one moves its collider and its drawing together.
constexpr float kTecho = 3.9f;

// A plane seen from the side, nose along +x: the body in the player's colour (the base tints it).
void ConstruirAvion(GameObject& raiz) {
    raiz.layer = G022_Aviones::kCapaAviones;
    Dibujo(raiz, Sprite::Polygon({{0.5f, 0.02f}, {0.3f, 0.14f}, {-0.3f, 0.1f}, {-0.46f, 0.42f}, {-0.56f, 0.42f}, {-0.5f, -0.06f},
                                  {0.3f, -0.12f}},
                                 {1.1f, 0.8f}, Color::white()),
           "Default", 10);
    // Translucent black over the body, so the wing shows as a darker shade of whatever colour the
    // player has.
    Dibujo(Hijo(raiz, "Ala", {0, -0.02f}),
           Sprite::Polygon({{0.3f, 0}, {-0.1f, 0.5f}, {-0.5f, 0.5f}, {-0.2f, 0}}, {0.6f, 0.3f}, Color(0, 0, 0, 0.35f)), "Default", 11);
    Dibujo(Hijo(raiz, "Cabina", {0.22f, 0.09f}), Sprite::Shape(engine::ShapeKind::Circle, {0.16f, 0.12f}, Color::FromBytes(220, 240, 255)),
           "Default", 12);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0.6f);
    rb->SetDrag(0.3f);
    // Only the game turns it: contacts with the ground never spin it.
    rb->SetFreezeRotation(true);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    // Covers the fuselage; the tail fin rises above the box and touches nothing.
    caja->SetSize({1, 0.26f});
    caja->SetSharedMaterial({0.2f, 0.f});
    raiz.AddComponent<PlayerAvion>();
}

void ConstruirCielo() {
    GameObject* cielo = GameObject::Create("Cielo");
    const Vector2 nubes[] = {{-6.5f, 2.6f}, {-1.5f, 1.2f}, {3.2f, 2.9f}, {7, 0.6f}, {-4, -1.4f}, {5.2f, -1.9f}};
    // Drawing order runs from the sun at -6 through clouds, ground and ceiling, and trees to the
    // planes at 10 to 12, so scenery never hides a plane.
    for (const Vector2& n : nubes) Dibujo(Hijo(*cielo, "Nube", n), Sprite::Emoji("☁️", 1.3f), "Default", -5);
    Dibujo(Hijo(*cielo, "Sol", {-7.6f, 3.1f}), Sprite::Emoji("☀️", 1.1f), "Default", -6);

    // The slab is 2 high and placed by its centre, so one unit down puts its top exactly at
    // kSuelo: -4.6 + 1 = -3.6.
    GameObject& suelo = Hijo(*cielo, "Suelo", {0, kSuelo - 1});
    Dibujo(suelo, Sprite::Shape(engine::ShapeKind::Rectangle, {40, 2}, kHierba), "Default", 1);
    suelo.AddComponent<engine::BoxCollider2D>()->SetSize({40, 2});
    for (float x : {-7.f, -2.5f, 2.f, 6.5f}) Dibujo(Hijo(suelo, "Arbol", {x, 1.3f}), Sprite::Emoji("🌳", 0.8f), "Default", 2);

    // Mirrors the ground: the centre at 4.9 leaves the underside at 3.9.
    GameObject& techo = Hijo(*cielo, "Techo", {0, kTecho + 1});
    Dibujo(techo, Sprite::Shape(engine::ShapeKind::Rectangle, {40, 2}, Color::FromBytes(70, 110, 170)), "Default", 1);
    techo.AddComponent<engine::BoxCollider2D>()->SetSize({40, 2});
}
}  // namespace

}  // namespace N022_Aviones

void BuildG022Scene(engine::Scene& scene) {
    using namespace N022_Aviones;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .fondo = kCielo,
        .marcadores = true,
    });
    ConstruirCielo();
    auto* juego = GameObject::Create("G022_Aviones")->AddComponent<G022_Aviones>();
    juego->controlBotones = base.botones;
    juego->marcadores = base.marcadores;
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("Avion", ConstruirAvion);
}
