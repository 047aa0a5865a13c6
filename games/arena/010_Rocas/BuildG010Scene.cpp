/*
 * Assembles the rock arena: the drawn floor, the templates for figures and rocks, and the game
 * object that joins them. The shared preamble runs first because the game needs its sticks.
 * Figures and rocks are registered as templates, not placed here, and the game creates rocks from
 * theirs during play. The two empty holder objects keep the spawned figures and rocks apart, and
 * the bots look for danger among the rock holder's children.
 */
#include "games/arena/010_Rocas/BuildG010Scene.h"

#include "games/arena/010_Rocas/G010_Rocas.h"
#include "games/arena/010_Rocas/Jugador.h"
#include "games/arena/010_Rocas/Roca.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace N010_Rocas {
namespace {
using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

// The view is 12 units high, so the arena (radius 3.7 and a figure) stands clear of every seat.
constexpr float kTamanoCamara = 6.f;
constexpr float kRadioFigura = 0.25f;
// Used for both the drawing and the collider, so a rock hits where it is seen to touch.
constexpr float kRadioRoca = 0.38f;

void ConstruirJugador(GameObject& raiz) {
    raiz.tag = G010_Rocas::kTagJugador;
    Comun::ConstruirFiguraRedonda(raiz, {.radio = kRadioFigura, .cara = "\xF0\x9F\x98\xAE", .tamanoCara = 0.34f});
    auto* sonido = raiz.AddComponent<engine::AudioSource>();
    // The clip is the death sound, so it must wait for Jugador::Muerto and not play when the
    // figure appears.
    sonido->playOnAwake = false;
    sonido->clip = engine::AudioClip::Synth("G010_Muerte");
    // Added after the audio source, which Jugador::Awake looks up on this same object.
    raiz.AddComponent<Jugador>();
}

void ConstruirRoca(GameObject& raiz) {
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {2 * kRadioRoca, 2 * kRadioRoca}, Color::FromBytes(110, 96, 86)),
           "Default", 0);
    Dibujo(Hijo(raiz, "Piedra"), Sprite::Emoji("\xF0\x9F\xAA\xA8", 0.6f), "Default", 1);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // The arena is seen from above, so world gravity would drag the rocks down the screen.
    rb->SetGravityScale(0);
    raiz.AddComponent<engine::CircleCollider2D>()->SetRadius(kRadioRoca);
    raiz.AddComponent<Roca>();
}

void ConstruirArena() {
    GameObject* arena = GameObject::Create("Arena");
    // The darker disc is 0.24 wider than the floor drawn over it, which leaves a rim of 0.12 all
    // round.
    Dibujo(*arena, Sprite::Shape(engine::ShapeKind::Circle, {8.1f, 8.1f}, Color::FromBytes(120, 90, 60)), "Fondo-3");
    Dibujo(Hijo(*arena, "Suelo"), Sprite::Shape(engine::ShapeKind::Circle, {7.86f, 7.86f}, Color::FromBytes(226, 196, 140)),
           "Fondo-2");
    // The centre, where the rocks sink.
    Dibujo(Hijo(*arena, "Centro"), Sprite::Shape(engine::ShapeKind::Circle, {1.2f, 1.2f}, Color::FromBytes(90, 70, 50, 160)),
           "Fondo-1");
}

std::vector<Comun::Sonido> Sonidos() {
    // The same name is used in ConstruirJugador to fetch the clip; the two must stay equal.
    return {{"G010_Muerte", [] {
                 return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(500, 120, 0.4f, engine::Waveform::Square, 0.3f), 5);
             }}};
}

}  // namespace
}  // namespace N010_Rocas

void BuildG010Scene(engine::Scene& scene) {
    using namespace N010_Rocas;
    const Comun::EscenaJuego base = Comun::PreambuloArena(scene, {.tamanoCamara = kTamanoCamara,
                                                                  .fondo = Color::FromBytes(40, 46, 58),
                                                                  .sonidos = Sonidos()});
    ConstruirArena();
    auto* juego = GameObject::Create("G010_Rocas")->AddComponent<G010_Rocas>();
    juego->controlJoystick = base.joysticks;
    juego->prefabJugador = scene.AddTemplate("Jugador", ConstruirJugador);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->plantillaObstaculo = scene.AddTemplate("Roca", ConstruirRoca);
    // SpawnObstaculo puts each new rock under this object. Without it the rocks would still fly,
    // but the bots would not move to avoid them.
    juego->obstaculosGO = GameObject::Create("Obstaculos");
}
