/*
 * Assembles the pool scene out of drawn circles, physics bodies and the game object that runs the
 * match. The shared preamble comes first, since its sticks are handed to the game afterwards; then
 * come the pool, the controller with its ring template, and the out sounds. A ring has two
 * colliders: a solid one for bumping and a small tagged trigger that the pool watches. Child order
 * is part of the contract, because the game finds the tinted ring and each player's sound by child
 * index.
 */
#include "games/arena/002_Flotadores/BuildG002Scene.h"

#include <cmath>
#include <string>

#include "games/arena/002_Flotadores/G002_Flotadores.h"
#include "games/arena/002_Flotadores/Piscina.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N002_Flotadores {
namespace {
using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

// The view is 12 units high, so the pool (radius 3.4) and a ring drifting out of it stand clear of
// every seat's stick.
constexpr float kTamanoCamara = 6;
// Used for both the drawn water and its trigger, so the edge the players see is the edge that
// counts.
constexpr float kRadioPiscina = 3.4f;
constexpr float kRadioAro = 0.5f;
// The marker that must stay in the water: half the ring, so a ring half over the edge is still in.
constexpr float kRadioMarca = 0.25f;
const Color kAgua = Color::FromBytes(60, 170, 220);

void ConstruirFlotador(GameObject& raiz) {
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // The pool is seen from above, so nothing may pull the rings down the screen; drag slows them
    // once the stick is released.
    rb->SetGravityScale(0);
    rb->SetDrag(1.2f);
    rb->SetAngularDrag(2);
    auto* cuerpo = raiz.AddComponent<engine::CircleCollider2D>();
    cuerpo->SetRadius(kRadioAro);
    cuerpo->SetSharedMaterial({.friction = 0.2f, .bounciness = 0.8f});
    // Child 0: the ring in its player's colour, with its hole and a swimmer's face.
    GameObject& aro = Hijo(raiz, "Aro");
    // No colour is given here because PrepararJugador tints this sprite through child 0. The parts
    // with their own colour are separate children, so the tint does not replace theirs.
    Dibujo(aro, Sprite::Shape(engine::ShapeKind::Circle, {2 * kRadioAro, 2 * kRadioAro}), "Default", 11);
    // Slightly wider and one layer lower than the ring, so 0.04 units of it show all round as an
    // outline.
    Dibujo(Hijo(aro, "Borde"), Sprite::Shape(engine::ShapeKind::Circle, {2 * kRadioAro + 0.08f, 2 * kRadioAro + 0.08f},
                                            Color::FromBytes(20, 40, 60)),
           "Default", 10);
    for (int k = 0; k < 4; ++k) {
        // A quarter turn between spots, starting at 45 degrees. At 0.37 from the centre, a spot of
        // radius 0.1 covers 0.27 to 0.47, between the hole's edge at 0.23 and the ring's at 0.5.
        const float a = float(k) * 1.5708f + 0.785f;
        Dibujo(Hijo(aro, "Franja", {0.37f * std::cos(a), 0.37f * std::sin(a)}), Sprite::Shape(engine::ShapeKind::Circle, {0.2f, 0.2f}),
               "Default", 12);
    }
    Dibujo(Hijo(aro, "Hueco"), Sprite::Shape(engine::ShapeKind::Circle, {0.46f, 0.46f}, kAgua), "Default", 13);
    Dibujo(Hijo(aro, "Cara"), Sprite::Emoji("\xF0\x9F\x98\x8E", 0.42f), "Default", 14);
    // Child 1: the marker the pool watches.
    GameObject& marca = Hijo(raiz, "Marca");
    // The tag sits on the marker and not on the root, so the solid collider crossing the edge does
    // not count as leaving. With radii 3.4 and 0.25, the marker is clear of the water once the
    // ring's centre is more than 3.65 from the middle.
    marca.tag = G002_Flotadores::kTagFlotador;
    auto* circulo = marca.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(kRadioMarca);
    circulo->SetIsTrigger(true);
}

void ConstruirPiscina() {
    GameObject* suelo = GameObject::Create("Suelo");
    // The pool's layers run from -12 to -9, below the ring's parts at 10 to 14.
    Dibujo(*suelo, Sprite::Shape(engine::ShapeKind::Circle, {8.2f, 8.2f}, Color::FromBytes(214, 196, 160)), "Default", -12);
    GameObject* piscina = GameObject::Create("Piscina");
    const float d = 2 * kRadioPiscina;
    Dibujo(*piscina, Sprite::Shape(engine::ShapeKind::Circle, {d + 0.3f, d + 0.3f}, Color::white()), "Default", -11);
    Dibujo(Hijo(*piscina, "Agua"), Sprite::Shape(engine::ShapeKind::Circle, {d, d}, kAgua), "Default", -10);
    Dibujo(Hijo(*piscina, "Fondo"), Sprite::Shape(engine::ShapeKind::Circle, {d * 0.6f, d * 0.6f}, Color::FromBytes(40, 140, 200)),
           "Default", -9);
    auto* agua = piscina->AddComponent<engine::CircleCollider2D>();
    agua->SetRadius(kRadioPiscina);
    agua->SetIsTrigger(true);
    // Placed on the object that holds the trigger, whose exit events it handles.
    piscina->AddComponent<Piscina>();
}

std::vector<Comun::Sonido> Sonidos() {
    // The name is the key by which the sources in BuildG002Scene ask for this clip.
    return {{"G002_Fuera", [] {
                 return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.5f, 0.5f, 0.4f, 2), 7);
             }}};
}

}  // namespace
}  // namespace N002_Flotadores

void BuildG002Scene(engine::Scene& scene) {
    using namespace N002_Flotadores;
    const Comun::EscenaJuego base = Comun::PreambuloArena(scene, {.tamanoCamara = kTamanoCamara,
                                                                  .fondo = Color::FromBytes(120, 170, 110),
                                                                  .sonidos = Sonidos()});
    ConstruirPiscina();
    GameObject* controlador = GameObject::Create("G002_Flotadores");
    auto* juego = controlador->AddComponent<G002_Flotadores>();
    juego->controlJoystick = base.joysticks;
    juego->prefabJugador = scene.AddTemplate("Flotador", ConstruirFlotador);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    GameObject* sonidos = GameObject::Create("Sonidos");
    // Child k belongs to player k, one for each of up to six seats. The sources live outside the
    // rings because Morir deactivates the ring as its sound starts.
    for (int k = 0; k < 6; ++k) Comun::Fuente(Hijo(*sonidos, "Fuera" + std::to_string(k)), "G002_Fuera");
    juego->sonidosGO = sonidos;
}
