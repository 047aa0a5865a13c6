#include "games/sports/030_Baloncesto/BuildG030Scene.h"

#include <string>

#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/030_Baloncesto/Entorno.h"
#include "games/sports/030_Baloncesto/G030_Baloncesto.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace G030_Baloncesto {
namespace {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;
using engine::Vector2;

constexpr float kRadioBalon = 0.26f;
// The hoop on the right, clear of every spot the ball is placed on (|x| and |y| up to 3).
constexpr Vector2 kTablero{5.3f, 1.6f};
constexpr Vector2 kTamanoTablero{0.14f, 1.8f};
constexpr float kAltoAro = 1.0f;
constexpr float kFrenteAro = 4.15f;
const Color kNaranja = Color::FromBytes(240, 120, 30);

// The four walls, one unit square each, scaled and placed by the controller at its start.
GameObject* ConstruirLimites() {
    GameObject* limites = GameObject::Create("Limites");
    for (const char* nombre : {"Techo", "Suelo", "ParedIzquierda", "ParedDerecha"}) {
        GameObject& pared = Hijo(*limites, nombre);
        Dibujo(pared, Sprite::Shape(ShapeKind::Rectangle, {1, 1}, Color::FromBytes(235, 235, 245)), "Default", 1);
        pared.AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        pared.AddComponent<Entorno>()->tipoEntorno = Entorno::TipoEntorno::pared;
    }
    return limites;
}

// The backboard and the front of the rim catch the ball; the rim's bar and the net are only drawn,
// so a ball dropping between the front and the board goes through.
void ConstruirAro() {
    GameObject* aro = GameObject::Create("Aro");
    GameObject& tablero = Hijo(*aro, "Tablero", kTablero);
    Dibujo(tablero, Sprite::Shape(ShapeKind::Rectangle, kTamanoTablero, Color::white()), "Default", 2);
    tablero.AddComponent<engine::BoxCollider2D>()->SetSize(kTamanoTablero);
    tablero.AddComponent<Entorno>()->tipoEntorno = Entorno::TipoEntorno::aro;
    const float ancho = kTablero.x - kTamanoTablero.x / 2 - kFrenteAro;
    Dibujo(Hijo(*aro, "Barra", {kFrenteAro + ancho / 2, kAltoAro}), Sprite::Shape(ShapeKind::Rectangle, {ancho, 0.08f}, kNaranja),
           "Default", 4);
    Dibujo(Hijo(*aro, "Red", {kFrenteAro + ancho / 2, kAltoAro - 0.4f}),
           Sprite::Polygon({{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.32f, -0.5f}, {-0.32f, -0.5f}}, {ancho, 0.75f}, Color(1, 1, 1, 0.45f)),
           "Default", 2);
    GameObject& frente = Hijo(*aro, "Frente", {kFrenteAro, kAltoAro});
    Dibujo(frente, Sprite::Shape(ShapeKind::Circle, {0.14f, 0.14f}, kNaranja), "Default", 4);
    frente.AddComponent<engine::CircleCollider2D>()->SetRadius(0.07f);
    frente.AddComponent<Entorno>()->tipoEntorno = Entorno::TipoEntorno::aro;
}

GameObject* ConstruirBalon() {
    GameObject* balon = GameObject::Create("Balon");
    Dibujo(*balon, Sprite::Emoji("🏀", 2 * kRadioBalon + 0.04f), "Default", 5);
    auto* rb = balon->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(0.6f);
    // A hard throw must not pass through a thin wall between two steps.
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circulo = balon->AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(kRadioBalon);
    circulo->SetSharedMaterial({0.3f, 0.6f});
    return balon;
}

void ConstruirPunto(GameObject& raiz) {
    // Under the ball, so the flight reads as leaving it.
    Dibujo(raiz, Sprite::Shape(ShapeKind::Circle, {0.13f, 0.13f}, Color(1, 1, 1, 0.85f)), "Default", 4);
}

}  // namespace
}  // namespace G030_Baloncesto

void BuildG030Scene(engine::Scene& scene) {
    namespace juego030 = G030_Baloncesto;
    // Half a height of 4: the box's top and bottom walls sit half a unit inside the screen's edges.
    Comun::PreambuloEscena(scene, {
        .tamanoCamara = 4,
        .fondo = engine::Color::FromBytes(52, 40, 60),
    });
    engine::GameObject* controlador = engine::GameObject::Create("G030_Baloncesto");
    auto* juego = controlador->AddComponent<juego030::G030_Baloncesto>();
    juego->limitesGO = juego030::ConstruirLimites();
    juego030::ConstruirAro();
    juego->balonGO = juego030::ConstruirBalon();
    juego->puntosPathGO = engine::GameObject::Create("PuntosPath");
    juego->prefabPuntoPath = scene.AddTemplate("PuntoPath", juego030::ConstruirPunto);
}
