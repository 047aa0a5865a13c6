/*
 * Puts the scene together in code: the shared preamble first, then the controller with its arena,
 * walls, templates and panels. The snake, ring and food builders serve as templates that the game
 * instantiates later. The tags and layers given here are what the heads' touch handling and the
 * bots' searches go by. Floor, rim and walls are made one unit in size and get their real measures
 * from the controller when play starts.
 */
#include "games/arena/034_Serpientes/BuildG034Scene.h"

#include "games/arena/034_Serpientes/Cabeza.h"
#include "games/arena/034_Serpientes/Comida.h"
#include "games/arena/034_Serpientes/G034_Serpientes.h"
#include "games/arena/034_Serpientes/PlayerSerpientes.h"
#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace N034_Serpientes {
namespace {
using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

constexpr float kTamanoCamara = 6.5f;
// Rings lie 0.2 apart along the trail; heads and rings touch through small circles, so a turn never
// brings a head onto its own first rings.
constexpr float kDistanciaAnillos = 0.2f;
constexpr float kRadioToque = 0.065f;
// Drawn wider than the spacing, so neighbouring rings overlap by 0.08 on a straight run and the
// body looks unbroken.
constexpr float kLadoAnillo = 0.28f;
constexpr float kLadoCabeza = 0.36f;
constexpr float kLadoComida = 0.24f;

// Serves both as the template for added rings and as the builder of the ring a snake is born with.
// The tag is what makes a touch deadly to a head.
void ConstruirAnillo(GameObject& raiz) {
    raiz.tag = G034_Serpientes::kTagAnillo;
    raiz.layer = engine::Layers::miLayer0;
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {kLadoAnillo, kLadoAnillo}), "Default", -1);
    auto* toque = raiz.AddComponent<engine::CircleCollider2D>();
    toque->SetRadius(kRadioToque);
    toque->SetIsTrigger(true);
}

// The head has to be a direct child of raiz, because Cabeza looks for PlayerSerpientes on its
// parent. The anillo template is handed on for the rings added later.
void ConstruirSerpiente(GameObject& raiz, engine::TemplateRef anillo) {
    GameObject& cabeza = Hijo(raiz, "Cabeza");
    cabeza.tag = G034_Serpientes::kTagCabeza;
    cabeza.layer = engine::Layers::miLayer0;
    Dibujo(cabeza, Sprite::Shape(engine::ShapeKind::Circle, {kLadoCabeza, kLadoCabeza}), "Default", 1);
    // Set forward along the head's local x, the direction in which a snake faces.
    Dibujo(Hijo(cabeza, "Ojos", {0.05f, 0}), Sprite::Emoji("\xF0\x9F\x91\x80", 0.24f), "Default", 2);
    // Kinematic, so the head goes where code puts it and is not pushed by forces.
    cabeza.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* toque = cabeza.AddComponent<engine::CircleCollider2D>();
    toque->SetRadius(kRadioToque);
    toque->SetIsTrigger(true);
    cabeza.AddComponent<Cabeza>();
    GameObject& cuerpo = Hijo(raiz, "Cuerpo");
    ConstruirAnillo(Hijo(cuerpo, "Anillo"));
    auto* serpiente = raiz.AddComponent<PlayerSerpientes>();
    serpiente->cabezaGO = &cabeza;
    serpiente->partesCuerpoGO = &cuerpo;
    serpiente->plantillaCuerpo = anillo;
    serpiente->distanciaAnillos = kDistanciaAnillos;
}

// Food has a layer of its own, apart from heads, rings and walls, so that a search can look for
// food alone.
void ConstruirComida(GameObject& raiz) {
    raiz.tag = G034_Serpientes::kTagComida;
    raiz.layer = engine::Layers::miLayer1;
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {kLadoComida, kLadoComida}), "Default", -400);
    auto* toque = raiz.AddComponent<engine::CircleCollider2D>();
    // The touch circle fills the drawn disc, unlike that of the rings: before the random scaling,
    // a head eats at 0.185 between centres (0.12 + 0.065).
    toque->SetRadius(kLadoComida / 2);
    toque->SetIsTrigger(true);
    // The star is just stored here; the item stays a coloured disc unless ConfigurarQuitar swaps
    // the picture.
    auto* comida = raiz.AddComponent<Comida>();
    // A white four-pointed star: the food that takes a ring.
    comida->spriteQuitar = Sprite::Polygon({{0, 0.5f}, {0.12f, 0.12f}, {0.5f, 0}, {0.12f, -0.12f}, {0, -0.5f}, {-0.12f, -0.12f},
                                            {-0.5f, 0}, {-0.12f, 0.12f}},
                                           {kLadoComida * 1.5f, kLadoComida * 1.5f});
}

// The arena's floor and rim, sized by the controller once it knows which sticks are in use, and the
// four walls the bots' feelers see just outside it.
GameObject* ConstruirArena() {
    GameObject* arena = GameObject::Create("Arena");
    // One unit in size, so that the scale set later equals the size in world units. The controller
    // recognises the rim by the name "Borde", and the lower order puts it behind the floor,
    // leaving just its margin visible.
    Dibujo(Hijo(*arena, "Borde"), Sprite::Shape(engine::ShapeKind::Rectangle, {1, 1}, Color::FromBytes(200, 170, 90)), "Default", -501);
    Dibujo(Hijo(*arena, "Suelo"), Sprite::Shape(engine::ShapeKind::Rectangle, {1, 1}, Color::FromBytes(34, 52, 40)), "Default", -500);
    return arena;
}

// The controller places these by child index as top, bottom, left and right. They carry none of
// the tags Cabeza reacts to, so touching one does not kill through that handler.
GameObject* ConstruirBordes() {
    GameObject* bordes = GameObject::Create("Bordes");
    for (int k = 0; k < 4; ++k) {
        GameObject& borde = Hijo(*bordes, "Borde");
        borde.layer = engine::Layers::miLayer0;
        auto* caja = borde.AddComponent<engine::BoxCollider2D>();
        caja->SetSize({1, 1});
        caja->SetIsTrigger(true);
    }
    return bordes;
}

// The death sound is synthesised, a square wave falling from 420 to 80 while it fades. Its name
// must match the one asked for when the controller's audio source is made.
std::vector<Comun::Sonido> Sonidos() {
    return {{"G034_Muerte", [] {
                 return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(420, 80, 0.45f, engine::Waveform::Square, 0.3f), 5);
             }}};
}

}  // namespace
}  // namespace N034_Serpientes

void BuildG034Scene(engine::Scene& scene) {
    using namespace N034_Serpientes;
    // Comes first because the sticks, scoreboards and canvas it returns are wired into the
    // controller below.
    const Comun::EscenaJuego base = Comun::PreambuloArena(scene, {.tamanoCamara = kTamanoCamara,
                                                                  .fondo = Color::FromBytes(22, 26, 30),
                                                                  .sonidos = Sonidos(),
                                                                  .marcadores = true});
    GameObject* controlador = GameObject::Create("G034_Serpientes");
    auto* juego = controlador->AddComponent<G034_Serpientes>();
    juego->arenaGO = ConstruirArena();
    juego->bordesGO = ConstruirBordes();
    juego->controlJoystick = base.joysticks;
    juego->marcadores = base.marcadores;
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform(), 420);
    // The ring template has to exist before the snake's, whose builder captures the reference by
    // value and so can still use it after this function has returned.
    const engine::TemplateRef anillo = scene.AddTemplate("Anillo", ConstruirAnillo);
    juego->prefabJugador = scene.AddTemplate("Serpiente", [anillo](GameObject& raiz) { ConstruirSerpiente(raiz, anillo); });
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabComida = scene.AddTemplate("Comida", ConstruirComida);
    juego->comidasGO = GameObject::Create("Comidas");
    juego->aSource = Comun::Fuente(*controlador, "G034_Muerte");
    GameObject* panel = nullptr;
    juego->textMarcadorSingle = Comun::CrearContadorSuperior(base.lienzo->transform(), "PanelSingle", "\xF0\x9F\x90\x8D", panel);
    // Kept apart from the text so that the controller can hide the whole panel outside Single.
    juego->panelSingle = panel;
}
