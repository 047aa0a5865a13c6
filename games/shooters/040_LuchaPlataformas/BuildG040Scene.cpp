/*
 * Assembles the platform shooter's scene: a walled arena with a floor and a ceiling that both
 * carry platforms, then the bullet pool, the controller and the fighter template. BuildG040Scene
 * runs the steps in order and hands the controller the joysticks, the pool, the fighters' parent
 * and the template. ConstruirBala and ConstruirLuchador are passed to AddTemplate as the builders
 * of their objects. Blocks of the floor side, blocks of the ceiling side and the end walls each
 * get a layer of their own.
 */
#include "games/shooters/040_LuchaPlataformas/BuildG040Scene.h"

#include <memory>
#include <string>

#include "games/common/BarraVida.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PoolDinamico.h"
#include "games/common/PreambuloEscena.h"
#include "games/shooters/040_LuchaPlataformas/BalaJugador.h"
#include "games/shooters/040_LuchaPlataformas/G040_LuchaPlataformas.h"
#include "games/shooters/040_LuchaPlataformas/PlayerLucha.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace N040_LuchaPlataformas {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Layers;
using engine::ShapeKind;
using engine::Sprite;
using engine::Vector2;

namespace {
// Half the view's height: the arena is wider and taller than one screen and the camera follows.
constexpr float kTamanoVista = 7.5f;
// The floor's top lies at minus this height and the ceiling's underside at plus it; crates, walls
// and both slabs are placed from it.
constexpr float kSuelo = G040_LuchaPlataformas::kAlturaSuelo;
// The inner faces of the end walls stand at x -26 and 26.
constexpr float kMedioAncho = 26;
// The sprites, the feet sensor and both colliders derive from this size, so changing it reshapes
// them all; the shirt, face, muzzle and life bar keep fixed numbers and need adjusting by hand.
constexpr Vector2 kCuerpo{0.6f, 0.9f};
const Color kFondo = Color::FromBytes(36, 30, 58);
const Color kPiedra = Color::FromBytes(120, 96, 80);
const Color kHierba = Color::FromBytes(96, 190, 90);
const Color kCristal = Color::FromBytes(150, 110, 220);
const Color kBrillo = Color::FromBytes(220, 190, 255);

Sprite Cuerpo(Vector2 tamano) { return Sprite::RoundedRectangle(tamano, 0.16f, Color::FromBytes(235, 225, 210)); }

// Standing, running, in the air and the recoil of a shot.
std::shared_ptr<engine::AnimatorController> ControladorLuchador() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("disparar");
    // Starts true so that a new fighter does not fall into the air pose before anything has
    // reported on his feet.
    c->AddBool("grounded", true);
    c->AddBool("moviendo");
    engine::AnimatorState& quieto = c->AddState("quieto", 0.9f, true);
    // Each pose trades width for height to look like squash and stretch: here 0.6 by 0.9 becomes
    // about 0.62 by 0.87. Only the picture changes; the colliders keep their size.
    quieto.SetSpriteSequence({Cuerpo(kCuerpo), Cuerpo({kCuerpo.x * 1.03f, kCuerpo.y * 0.97f})});
    engine::AnimatorState& corre = c->AddState("corre", 0.3f, true);
    corre.SetSpriteSequence({Cuerpo({kCuerpo.x * 1.08f, kCuerpo.y * 0.93f}), Cuerpo({kCuerpo.x * 0.94f, kCuerpo.y * 1.04f})});
    engine::AnimatorState& aire = c->AddState("aire", 0.5f, true);
    aire.SetSpriteSequence({Cuerpo({kCuerpo.x * 0.9f, kCuerpo.y * 1.08f})});
    // Does not loop, since the recoil plays once per shot.
    engine::AnimatorState& dispara = c->AddState("dispara", 0.15f, false);
    dispara.SetSpriteSequence({Cuerpo({kCuerpo.x * 1.1f, kCuerpo.y * 0.95f})});
    using engine::AnimatorCondition;
    quieto.AddTransition("corre").When(AnimatorCondition::BoolIs("moviendo", true));
    corre.AddTransition("quieto").When(AnimatorCondition::BoolIs("moviendo", false));
    quieto.AddTransition("aire").When(AnimatorCondition::BoolIs("grounded", false));
    corre.AddTransition("aire").When(AnimatorCondition::BoolIs("grounded", false));
    // Landing leads to standing even for a fighter who is moving; the "moviendo" test there then
    // passes him on to running.
    aire.AddTransition("quieto").When(AnimatorCondition::BoolIs("grounded", true));
    // The recoil can start from standing, running or the air, but not from the recoil itself.
    for (engine::AnimatorState* estado : {&quieto, &corre, &aire}) estado->AddTransition("dispara").When(AnimatorCondition::Trigger("disparar"));
    // Leaves once the clip has played through, 0.15 s, and goes to standing, whose conditions pass
    // the fighter on to running or the air as needed.
    dispara.AddTransition("quieto").WithExitTime(1.f);
    return c;
}

bool JugandoLucha() {
    const G040_LuchaPlataformas* juego = G040_LuchaPlataformas::instance.Get();
    // False as well while no controller exists, so a life bar asking early simply does not update.
    return juego && juego->jugando;
}

// A fighter facing +x. Children by number: 0 the muzzle, 1 the shirt in his colour, 2 the face, 3 the
// life bar, 4 the feet that feel the ground, 5 the trail.
void ConstruirLuchador(GameObject& raiz, const std::shared_ptr<engine::AnimatorController>& controlador) {
    raiz.tag = G040_LuchaPlataformas::kTagJugador;
    // Drawing orders inside a fighter run from the trail at 9, through body, shirt, face and gun,
    // to the life bar at 14; bullets at 20 and 21 pass in front of them all.
    Dibujo(raiz, Cuerpo(kCuerpo), "Default", 10);
    // Must stay the first child added: AsignarBalaJugador takes child 0 as the point where a
    // bullet starts.
    GameObject& boca = Hijo(raiz, "Boca", {0.42f, 0.02f});
    Dibujo(Hijo(boca, "Pistola", {-0.1f, 0}), Sprite::RoundedRectangle({0.34f, 0.12f}, 0.04f, Color::FromBytes(50, 50, 60)), "Default", 13);
    Dibujo(Hijo(raiz, "Camiseta", {0, -0.1f}), Sprite::RoundedRectangle({0.62f, 0.42f}, 0.1f), "Default", 11);
    Dibujo(Hijo(raiz, "Cara", {0.06f, 0.24f}), Sprite::Emoji("😠", 0.36f), "Default", 12);
    GameObject& barra = Hijo(raiz, "BarraVida", {0, 0.68f});
    // Only 0.1 wide because the bar is stretched along x: at a scale of 7.8 it measures 0.78, a
    // little more than the body.
    Dibujo(barra, Sprite::Shape(ShapeKind::Rectangle, {0.1f, 0.09f}), "Default", 14);
    barra.AddComponent<Comun::BarraVida>(Comun::FormaBarraVida{
        .vidaMaxima = 1,
        .escalaXOriginal = 7.8f,
        .vidaAlEmpezar = 100000.f,
        .vidaMaximaAlEmpezar = 100000.f,
        .escalaXAlEmpezar = {},
        .actualizarSi = JugandoLucha,
    });
    GameObject& pies = Hijo(raiz, "Pies", {0, -kCuerpo.y / 2});
    auto* sensor = pies.AddComponent<engine::BoxCollider2D>();
    // At 0.48 wide it is narrower than the 0.6 body, so a wall at his side does not read as
    // ground. Centred on the body's lower edge, it reaches 0.06 below it.
    sensor->SetSize({kCuerpo.x * 0.8f, 0.12f});
    sensor->SetIsTrigger(true);
    auto* estela = Hijo(raiz, "Estela", {0, -0.1f}).AddComponent<engine::TrailRenderer>();
    estela->time = 0.25f;
    estela->startWidth = 0.4f;
    estela->endWidth = 0.05f;
    estela->sortingOrder = 9;

    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetMass(3);
    rb->SetGravityScale(1.2f);
    // Keeps knocks and the round sole from tipping the fighter over.
    rb->SetFreezeRotation(true);
    // A slippery body that slides along walls and platform edges, on feet that grip the ground.
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    // The box is 0.65 high and raised by 0.12, so it ends about 0.2 below the centre and leaves
    // the last stretch down to the ground to the round sole.
    caja->SetSize({kCuerpo.x, kCuerpo.y - 0.25f});
    caja->SetOffset({0, 0.12f});
    caja->SetSharedMaterial({0.f, 0.f});
    auto* suela = raiz.AddComponent<engine::CircleCollider2D>();
    suela->SetRadius(kCuerpo.x * 0.45f);
    // With a radius of 0.27 the centre sits at -0.18, which puts the sole's lowest point at -0.45,
    // exactly the body's lower edge. It is also narrower than the box, so walls meet the
    // frictionless part first.
    suela->SetOffset({0, -kCuerpo.y / 2 + kCuerpo.x * 0.45f});
    suela->SetSharedMaterial({0.6f, 0.f});
    raiz.AddComponent<engine::Animator>()->controller = controlador;
    auto* luchador = raiz.AddComponent<PlayerLucha>();
    // The sensor and the bar are handed over here directly, so the fighter need not look for them
    // among his children.
    luchador->groundCheck = sensor;
    luchador->barraVida = barra.GetComponent<Comun::BarraVida>();
}

void ConstruirBala(GameObject& raiz) {
    Dibujo(raiz, Sprite::RoundedRectangle({0.32f, 0.13f}, 0.06f), "Default", 20);
    Dibujo(Hijo(raiz, "Punta", {0.1f, 0}), Sprite::Shape(ShapeKind::Circle, {0.12f, 0.12f}, Color::white()), "Default", 21);
    // Kinematic because BalaJugador moves the transform itself; gravity and collisions must not
    // bend the flight.
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(0.09f);
    // A trigger reports the touch to OnTriggerEnter2D without pushing the fighter.
    circulo->SetIsTrigger(true);
    raiz.AddComponent<BalaJugador>();
}

// A solid block: its top (or, upside down, its underside) edged in the colour of its side.
GameObject& Bloque(GameObject& padre, const std::string& nombre, Vector2 centro, Vector2 tamano, int capa, bool deArriba) {
    GameObject& go = Hijo(padre, nombre, centro);
    go.layer = capa;
    Dibujo(go, Sprite::Shape(ShapeKind::Rectangle, tamano, deArriba ? Color::FromBytes(70, 60, 110) : kPiedra), "Default", 2);
    const float borde = 0.14f;
    // Shifted so the strip lies flush inside the block: for a height of 0.45 the offset is 0.155,
    // and half of the 0.14 strip ends at 0.225, the block's edge. This strip is child 0 of every
    // block.
    Dibujo(Hijo(go, "Borde", {0, (deArriba ? -1.f : 1.f) * (tamano.y - borde) / 2}),
           Sprite::Shape(ShapeKind::Rectangle, {tamano.x, borde}, deArriba ? kBrillo : kHierba), "Default", 3);
    go.AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
    return go;
}

// The platforms of fighters the right way up (tops at these heights) and their mirror image for
// those upside down; crates on each floor; a wall at each end of the arena.
void ConstruirArena() {
    GameObject* arena = GameObject::Create("Arena");
    // Gives 54, from -27 to 27, so floor and ceiling also run under and over the one-unit walls.
    const float ancho = 2 * kMedioAncho + 2;
    // Thick enough that no view of the clamped camera looks past them.
    Bloque(*arena, "Suelo", {0, -kSuelo - 4}, {ancho, 8}, Layers::miLayer2, false);
    Bloque(*arena, "Techo", {0, kSuelo + 4}, {ancho, 8}, Layers::miLayer3, true);
    struct Plataforma {
        float x, y, ancho;
    };
    // Two tiers a jump apart above each floor; the second tiers of the two sides stand at other x.
    const Plataforma abajo[] = {{-21, -2.8f, 4}, {-14, -2.8f, 4}, {-7.5f, -2.8f, 3.5f}, {0, -2.8f, 4}, {7.5f, -2.8f, 3.5f},
                                {14, -2.8f, 4},  {21, -2.8f, 4},  {-10.5f, -1, 3},     {-3.5f, -1, 3}, {3.5f, -1, 3},
                                {10.5f, -1, 3},  {17.5f, -1, 3},  {-17.5f, -1, 3}};
    const Plataforma arriba[] = {{-21, 2.8f, 4},  {-14, 2.8f, 4}, {-7.5f, 2.8f, 3.5f}, {0, 2.8f, 4}, {7.5f, 2.8f, 3.5f},
                                 {14, 2.8f, 4},   {21, 2.8f, 4},  {-7, 1, 3},          {0, 1, 3},    {7, 1, 3},
                                 {14, 1, 3},      {-14, 1, 3}};
    constexpr float kGrosor = 0.45f;
    // The table's y is the surface to stand on, so the centre drops by half the thickness: a top
    // at -2.8 gives a centre at -3.025.
    for (const Plataforma& p : abajo) Bloque(*arena, "Plataforma", {p.x, p.y - kGrosor / 2}, {p.ancho, kGrosor}, Layers::miLayer2, false);
    // Mirrored: y is the underside, and the block grows upwards from it, so 2.8 gives a centre at
    // 3.025.
    for (const Plataforma& p : arriba)
        Bloque(*arena, "PlataformaArriba", {p.x, p.y + kGrosor / 2}, {p.ancho, kGrosor}, Layers::miLayer3, true);
    // These crates stand in gaps of the first tier: at x 10.5 the crate spans 10 to 11, between
    // platforms that end at 9.25 and begin at 12.
    for (float x : {-10.5f, 10.5f}) {
        GameObject& caja = Bloque(*arena, "Caja", {x, -kSuelo + 0.5f}, {1, 1}, Layers::miLayer2, false);
        // Crates and walls share the obstacle tag; floors and platforms do not carry it.
        caja.tag = G040_LuchaPlataformas::kTagObstaculo;
        Dibujo(Hijo(caja, "Dibujo"), Sprite::Emoji("📦", 0.95f), "Default", 4);
    }
    for (float x : {-11.f, 3.8f}) {
        // Half a unit below the ceiling's face, so the one-unit crate hangs against it as the
        // others rest on the floor.
        GameObject& caja = Bloque(*arena, "CajaArriba", {x, kSuelo - 0.5f}, {1, 1}, Layers::miLayer3, true);
        caja.tag = G040_LuchaPlataformas::kTagObstaculo;
        Dibujo(Hijo(caja, "Dibujo"), Sprite::Emoji("📦", 0.95f), "Default", 4);
        // Child 1 is the drawing just added, after the edge strip that Bloque made as child 0. The
        // half turn shows it upright to fighters who are upside down.
        caja.transform().GetChild(1)->Rotate({0, 0, 180});
    }
    for (float lado : {-1.f, 1.f}) {
        GameObject& pared = Hijo(*arena, "Pared", {lado * (kMedioAncho + 0.5f), 0});
        pared.layer = Layers::miLayer4;
        pared.tag = G040_LuchaPlataformas::kTagObstaculo;
        // The extra 6 sinks each wall 3 units into the floor and the ceiling, so no gap opens at
        // the corners.
        Dibujo(pared, Sprite::Shape(ShapeKind::Rectangle, {1, 2 * kSuelo + 6}, Color::FromBytes(80, 70, 90)), "Default", 2);
        pared.AddComponent<engine::BoxCollider2D>()->SetSize({1, 2 * kSuelo + 6});
    }
    Comun::Estrellas(*arena, 140, {2 * kMedioAncho, 2 * kSuelo + 6}, 40, -5);
    // Order -4 keeps the moon behind the blocks, which are drawn from 2 upwards.
    Dibujo(Hijo(*arena, "Luna", {-3, 0.8f}), Sprite::Emoji("🌙", 1.4f), "Default", -4);
}
}  // namespace

}  // namespace N040_LuchaPlataformas

void BuildG040Scene(engine::Scene& scene) {
    using namespace N040_LuchaPlataformas;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Joysticks,
        .tamanoCamara = kTamanoVista,
        .fondo = kFondo,
    });
    ConstruirArena();
    // The pool takes the template as its argument, so the bullet is registered first.
    auto* pool = Comun::PoolDinamico::Crear("PoolBalas", scene.AddTemplate("Bala", ConstruirBala), 20);
    auto* juego = GameObject::Create("G040_LuchaPlataformas")->AddComponent<G040_LuchaPlataformas>();
    juego->controlJoystick = base.joysticks;
    juego->poolBalas = pool;
    juego->jugadoresGO = GameObject::Create("Jugadores");
    const auto controlador = ControladorLuchador();
    // The lambda holds its own shared pointer, which keeps the controller alive after this
    // function returns. Every fighter built from the template uses that same controller, so a
    // change to its states reaches them all.
    juego->prefabJugador = scene.AddTemplate("Luchador", [controlador](GameObject& raiz) { ConstruirLuchador(raiz, controlador); });
}
