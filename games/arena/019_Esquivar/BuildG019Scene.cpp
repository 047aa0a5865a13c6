/*
 * Assembles the ball-dodging arena: the ground, the templates for a dodger and a ball, and the
 * game object that uses them. BuildG019Scene runs the shared preamble first, because the canvas,
 * joysticks and scoreboards it returns are handed to the G019_Esquivar component. That component
 * clones the ball template during play, so the scene built here holds no ball yet.
 */
#include "games/arena/019_Esquivar/BuildG019Scene.h"

#include "games/arena/019_Esquivar/Disparo.h"
#include "games/arena/019_Esquivar/G019_Esquivar.h"
#include "games/arena/019_Esquivar/JugadorEsquivar.h"
#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace N019_Esquivar {
namespace {
using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

constexpr float kTamanoCamara = 6.2f;
// Tied to the dodger's limite of 2.7: 2.7 + 0.25 = 2.95, half the inner ground's 5.9, so a
// person's figure stops flush with its edge.
constexpr float kRadioJugador = 0.25f;
// Radius of the trigger. The picture is slightly wider, 2 * 0.3 + 0.05 = 0.65 against 0.6, so
// grazing its rim is no hit.
constexpr float kRadioPelota = 0.3f;

void ConstruirJugador(GameObject& raiz) {
    // Disparo::OnTriggerEnter2D ignores objects without this tag; untagged, a player could not be
    // hit.
    raiz.tag = G019_Esquivar::kTagJugador;
    Comun::ConstruirFiguraRedonda(raiz, {.radio = kRadioJugador, .cara = "\xF0\x9F\x98\x8E", .tamanoCara = 0.32f, .drag = 5});
    auto* sonido = raiz.AddComponent<engine::AudioSource>();
    sonido->playOnAwake = false;
    sonido->clip = engine::AudioClip::Synth("G019_Toque");
    raiz.AddComponent<JugadorEsquivar>();
}

// The sprite stays empty because Disparo::Start picks one from pelotas. The body is kinematic
// since Disparo::Update moves the ball by its transform, and a trigger lets it pass through a
// dodger while still reporting the touch.
void ConstruirPelota(GameObject& raiz) {
    Dibujo(raiz, Sprite{}, "Frente+1", 0);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* col = raiz.AddComponent<engine::CircleCollider2D>();
    col->SetRadius(kRadioPelota);
    col->SetIsTrigger(true);
    raiz.AddComponent<Disparo>();
}

void ConstruirPista() {
    GameObject* pista = GameObject::Create("Pista");
    Dibujo(*pista, Sprite::RoundedRectangle({6.2f, 6.2f}, 0.3f, Color::FromBytes(40, 110, 70)), "Fondo-3");
    Dibujo(Hijo(*pista, "Suelo"), Sprite::RoundedRectangle({5.9f, 5.9f}, 0.25f, Color::FromBytes(70, 160, 100)), "Fondo-2");
    // The six lanes on each axis, faintly.
    for (int k = 0; k < 6; ++k) {
        // Gives -2.5 to 2.5 in steps of one. SpawnDisparos places balls with the same k - 2.5, so
        // the two must change together.
        const float c = float(k) - 2.5f;
        Dibujo(Hijo(*pista, "CarrilX", {c, 0}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.04f, 5.8f}, Color(1, 1, 1, 0.12f)),
               "Fondo-1");
        Dibujo(Hijo(*pista, "CarrilY", {0, c}), Sprite::Shape(engine::ShapeKind::Rectangle, {5.8f, 0.04f}, Color(1, 1, 1, 0.12f)),
               "Fondo-1");
    }
}

// The name must match the one ConstruirJugador asks AudioClip::Synth for.
std::vector<Comun::Sonido> Sonidos() {
    return {{"G019_Toque", [] {
                 return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(300, 90, 0.2f, engine::Waveform::Square, 0.3f), 9);
             }}};
}

}  // namespace
}  // namespace N019_Esquivar

void BuildG019Scene(engine::Scene& scene) {
    using namespace N019_Esquivar;
    const Comun::EscenaJuego base = Comun::PreambuloArena(scene, {.tamanoCamara = kTamanoCamara,
                                                                  .fondo = Color::FromBytes(28, 40, 48),
                                                                  .sonidos = Sonidos(),
                                                                  .marcadores = true});
    ConstruirPista();
    auto* juego = GameObject::Create("G019_Esquivar")->AddComponent<G019_Esquivar>();
    juego->controlJoystick = base.joysticks;
    juego->marcadores = base.marcadores;
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform(), 420);
    juego->prefabJugador = scene.AddTemplate("JugadorEsquivar", ConstruirJugador);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->plantillaDisparo = scene.AddTemplate("Disparo", ConstruirPelota);
    // Balls are parented here, and the bots look for the nearest ball among this object's
    // children.
    juego->disparosGO = GameObject::Create("Disparos");
    for (const char* pelota : {"\xE2\x9A\xBD", "\xF0\x9F\x8F\x80", "\xF0\x9F\x8E\xBE", "\xE2\x9A\xBE"})
        juego->pelotas.push_back(Sprite::Emoji(pelota, 2 * kRadioPelota + 0.05f));
    GameObject* panel = nullptr;
    juego->textMarcadorSingle = Comun::CrearContadorSuperior(base.lienzo->transform(), "PanelSingle", "\xE2\x9D\xA4\xEF\xB8\x8F", panel);
    juego->panelSingle = panel;
}
