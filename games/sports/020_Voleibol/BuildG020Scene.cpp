/*
 * Builds the volleyball court from code. Small builders create the background, borders, net, ball
 * and player body, and BuildG020Scene runs the common preamble first, then calls them and hands
 * the sticks, the players' parent and the player template to the controller. Floor, ceiling, walls
 * and net go through one box helper, so what is drawn and what collides have the same size.
 */
#include "games/sports/020_Voleibol/BuildG020Scene.h"

#include <string>

#include "games/common/PiezasCampo.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/020_Voleibol/Balon.h"
#include "games/sports/020_Voleibol/G020_Voleibol.h"
#include "games/sports/020_Voleibol/JugadorVoleibol.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N020_Voleibol {
namespace {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;
using engine::Vector2;

// The floor's top sits below the players' ground height, so a standing player counts as standing.
constexpr float kSuelo = -3.35f;
// The walls' inner faces lie at x -5 and 5.
constexpr float kMedioAncho = 5.f;
constexpr float kTecho = 3.6f;
constexpr float kAltoRed = 1.75f;
// Shared by the sprite and the collider. A player standing on the floor has his centre at -3.35 +
// 0.4 = -2.95, just under the -2.9 that JugadorVoleibol takes as ground height; changing the
// height or the floor without the other can stop him from walking and jumping.
constexpr Vector2 kJugador{0.5f, 0.8f};

void Caja(GameObject& padre, const std::string& nombre, Vector2 centro, Vector2 tamano, Color color) {
    GameObject& go = Hijo(padre, nombre, centro);
    Dibujo(go, Sprite::Shape(ShapeKind::Rectangle, tamano, color), "Default", 1);
    go.AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
}

void ConstruirPista() {
    GameObject* pista = GameObject::Create("Pista");
    Dibujo(*pista, Sprite::Shape(ShapeKind::Rectangle, {2 * kMedioAncho, kTecho - kSuelo}, Color::FromBytes(150, 205, 240)), "Fondo-9");
    // The centre lies halfway between floor and ceiling: (3.6 - 3.35) / 2 = 0.125.
    pista->transform().SetPosition({0, (kTecho + kSuelo) / 2, 0});
    GameObject* bordes = GameObject::Create("Bordes");
    const Color arena = Color::FromBytes(230, 200, 130);
    // Boxes are placed by their centre, so half the thickness is taken off to keep the floor's top
    // at kSuelo. The extra unit of width reaches under both walls, which are 0.5 thick.
    Caja(*bordes, "Suelo", {0, kSuelo - 0.5f}, {2 * kMedioAncho + 1, 1}, arena);
    Caja(*bordes, "Techo", {0, kTecho + 0.15f}, {2 * kMedioAncho + 1, 0.3f}, Color::FromBytes(90, 90, 110));
    for (float lado : {-1.f, 1.f})
        Caja(*bordes, "Pared", {lado * (kMedioAncho + 0.25f), (kTecho + kSuelo) / 2}, {0.5f, kTecho - kSuelo}, Color::FromBytes(90, 90, 110));
    // The net stands on the floor and ends at -3.35 + 1.75 = -1.6.
    Caja(*bordes, "Red", {0, kSuelo + kAltoRed / 2}, {0.12f, kAltoRed}, Color::white());
    // The tape is drawn without a collider, so it does not widen the top of the net for the ball.
    Dibujo(Hijo(*bordes, "Cinta", {0, kSuelo + kAltoRed}), Sprite::Shape(ShapeKind::Rectangle, {0.3f, 0.12f}, Color::FromBytes(220, 40, 40)), "Default", 2);
    Dibujo(Hijo(*bordes, "Sol", {-4.f, 2.6f}), Sprite::Emoji("☀️", 0.9f), "Fondo-8");
}

void ConstruirBalon() {
    GameObject* balon = GameObject::Create("Balon");
    balon->transform().SetPosition({-2, 2, 0});
    Dibujo(*balon, Sprite::Emoji("🏐", 0.5f), "Default", 5);
    auto* rb = balon->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(0.3f);
    // A light ball that floats down slowly enough to be met.
    rb->SetGravityScale(0.5f);
    auto* circulo = balon->AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(0.24f);
    circulo->SetSharedMaterial({0.f, 0.7f});
    balon->AddComponent<Balon>();
}

// A player: a body in his colour with a head, standing upright.
void ConstruirJugador(GameObject& raiz) {
    // Balon lifts the ball only for bodies that carry this tag.
    raiz.tag = JugadorVoleibol::kTag;
    Dibujo(raiz, Sprite::RoundedRectangle(kJugador, 0.15f), "Default", 3);
    Dibujo(Hijo(raiz, "Cara", {0, 0.18f}), Sprite::Emoji("🙂", 0.34f), "Default", 4);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetMass(1.6f);
    // Without this a collision could tip the player over.
    rb->SetFreezeRotation(true);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize(kJugador);
    caja->SetSharedMaterial({0.f, 0.f});
    raiz.AddComponent<JugadorVoleibol>();
}

}  // namespace
}  // namespace N020_Voleibol

void BuildG020Scene(engine::Scene& scene) {
    using namespace N020_Voleibol;
    // The view sits low, so the court's floor stands above the bottom sticks' height between them.
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Joysticks,
        .fondo = Color::FromBytes(60, 110, 150),
        .posicionCamara = {0, -1.2f, -10},
    });
    Comun::ApartarDelCampo(base, 0.62f);
    ConstruirPista();
    ConstruirBalon();
    GameObject* controlador = GameObject::Create("G020_Voleibol");
    auto* juego = controlador->AddComponent<G020_Voleibol>();
    juego->controlJoystick = base.joysticks;
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("JugadorVoleibol", ConstruirJugador);
}
