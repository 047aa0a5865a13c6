/*
 * Builds the stacking game's objects and hands their references to the controller. The shared
 * preamble supplies the canvas and registers the sounds; then come the block templates, the empty
 * parent for the blocks, the table, the two lines and the counters. The table and lines are made
 * without a final place, because the controller positions them from the view's edges when play
 * starts.
 */
#include "games/puzzles/028_BlockStack/BuildG028Scene.h"

#include <string>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/common/PanelMarcadorMultiple.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/puzzles/028_BlockStack/G028_BlockStack.h"
#include "games/puzzles/028_BlockStack/Pieza.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/Widgets.h"

namespace N028_BlockStack {
namespace {
using engine::Color;
using engine::Sprite;

const Color kCielo = Color::FromBytes(150, 205, 240);
const Color kMadera = Color::FromBytes(150, 100, 60);

// Two tones joined end to end, the second at twice the frequency, so the settling sound jumps up
// an octave.
engine::ClipSynth::Samples Encaja() {
    auto muestras = engine::ClipSynth::Tone(330, 0.08f, engine::Waveform::Square, 0.3f);
    engine::ClipSynth::Append(muestras, engine::ClipSynth::Tone(660, 0.15f));
    engine::ClipSynth::Fade(muestras, 0.01f, 0.08f);
    return muestras;
}
// A falling sweep, from 600 down to 150, which is two octaves, to contrast with the rising sound
// of a settled block.
engine::ClipSynth::Samples Pierde() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(600, 150, 0.5f, engine::Waveform::Triangle, 0.4f), 0.01f, 0.15f);
}

// tamano serves both the drawing and the collider. cara must not be null, since its first
// character is read to tell whether there is a face to draw.
struct Forma {
    engine::Vector2 tamano;
    Color color;
    const char* cara;
};
// The blocks: a crate, a plank, a small cube, a brick and a big box, each with a face to tell it.
const Forma kFormas[] = {
    {{1.4f, 1.4f}, Color::FromBytes(230, 160, 60), "📦"},
    {{2.8f, 0.7f}, Color::FromBytes(190, 130, 80), ""},
    {{1.0f, 1.0f}, Color::FromBytes(90, 170, 230), "🧊"},
    {{2.0f, 1.0f}, Color::FromBytes(210, 80, 70), "🧱"},
    {{2.0f, 1.6f}, Color::FromBytes(120, 190, 90), "🎁"},
};

void ConstruirPieza(engine::GameObject& raiz, const Forma& forma) {
    Comun::Dibujo(raiz, Sprite::RoundedRectangle(forma.tamano, 0.12f, forma.color), "Default", 1);
    if (*forma.cara) {
        // The face takes 70% of the shorter side so that it stays inside the block: 0.7 on the 2 x
        // 1 brick, 1.12 on the 2 x 1.6 box.
        const float lado = std::min(forma.tamano.x, forma.tamano.y) * 0.7f;
        Comun::Dibujo(Comun::Hijo(raiz, "Cara"), Sprite::Emoji(forma.cara, lado), "Default", 2);
    }
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // Static, so that a waiting block is not pulled away by the sideways gravity.
    rb->SetBodyType(engine::RigidbodyType2D::Static);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize(forma.tamano);
    caja->SetSharedMaterial({0.8f, 0.f});
    raiz.AddComponent<Pieza>();
}

// A line across the view, the far ends off screen: the waiting line faint, the launch line bright.
engine::GameObject* CrearLinea(const char* nombre, Color color, const char* marca) {
    engine::GameObject* linea = engine::GameObject::Create(nombre);
    Comun::Dibujo(*linea, Sprite::Shape(engine::ShapeKind::Rectangle, {0.08f, 12}, color), "Fondo-1");
    // The mark is a child of the line, so it follows when the controller shifts the line with the
    // camera.
    if (*marca) Comun::Dibujo(Comun::Hijo(*linea, "Marca", {0, -4.3f}), Sprite::Emoji(marca, 0.6f), "Fondo-1", 1);
    return linea;
}

// Makes a counter panel at one edge and returns its text, not the panel. The controller reaches
// the panel as the text's parent to show or hide it, so the text must stay a direct child.
engine::Text* CrearContador(engine::Transform& lienzo, const char* nombre, engine::Vector2 ancla, float giro) {
    shell::Ancla sitio;
    sitio.min = sitio.max = ancla;
    // The offset is mirrored with the edge: an anchor at y = 0 moves right and up, the other left
    // and down. Together with a half turn, the top counter looks the same from the opposite side.
    sitio.posicion = {ancla.y == 0 ? 260.f : -260.f, ancla.y == 0 ? 60.f : -60.f};
    sitio.tamano = {300, 96};
    engine::Image* fondo = shell::Widgets::Panel(nombre, lienzo, sitio, Color(0, 0, 0, 0.45f), 0.4f);
    // The panel is only a display, so it must not catch touches meant for the blocks.
    fondo->raycastTarget = false;
    fondo->transform().SetLocalRotation(engine::Quat::Euler(0, 0, giro));
    shell::Widgets::Emoji("Icono", fondo->transform(), shell::Ancla::Punto({0, 0.5f}, {14, 0}, {64, 64}), "📦");
    return shell::Widgets::Texto("Texto", fondo->transform(), shell::Ancla::Region({0, 0}, {1, 1}, 84, 10, 0, 0), "", 48,
                                 engine::TextAlign::MiddleCenter, Color::white());
}
}  // namespace
}  // namespace N028_BlockStack

void BuildG028Scene(engine::Scene& scene) {
    using namespace N028_BlockStack;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .fondo = kCielo,
        .sonidos = {{"G028_Encaja", Encaja}, {"G028_Pierde", Pierde}},
    });
    engine::GameObject* go = engine::GameObject::Create("G028_BlockStack");
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* juego = go->AddComponent<G028_BlockStack>();
    // These names must match the ones registered in the preamble above, and the order must match
    // the indices passed to Sonar.
    juego->arrayAudios = {engine::AudioClip::Synth("G028_Encaja"), engine::AudioClip::Synth("G028_Pierde")};
    // k is captured by value so that each template keeps its own shape, even if it is built after
    // the loop has moved on.
    for (size_t k = 0; k < std::size(kFormas); ++k)
        juego->arrayPrefabsPiezas.push_back(
            scene.AddTemplate("Pieza" + std::to_string(k), [k](engine::GameObject& raiz) { ConstruirPieza(raiz, kFormas[k]); }));
    // The controller finds the blocks by walking this object's children, so nothing spawned
    // elsewhere would count for the stack or move with the waiting row.
    juego->piezasGO = engine::GameObject::Create("Piezas");

    // The table: a plank standing at the right edge, its face toward the blocks.
    engine::GameObject* mesa = engine::GameObject::Create("Mesa");
    Comun::Dibujo(*mesa, Sprite::Shape(engine::ShapeKind::Rectangle, {1, 10}, kMadera), "Default");
    // Same size as the drawing. The controller later scales the table's height, which at 0.9 makes
    // it 9 units tall.
    mesa->AddComponent<engine::BoxCollider2D>()->SetSize({1, 10});
    juego->mesaGO = mesa;
    juego->lineaEsperaGO = CrearLinea("LineaEspera", Color(1, 1, 1, 0.45f), "");
    juego->lineaLanzamientoGO = CrearLinea("LineaLanzamiento", Color::FromBytes(255, 183, 0), "➡️");
    juego->margenIzquierdo = 1.3f;
    juego->margenDerecho = 2.1f;

    engine::Transform& lienzo = base.lienzo->transform();
    juego->contadorA = CrearContador(lienzo, "ContadorA", {0.5f, 0}, 0);
    juego->contadorB = CrearContador(lienzo, "ContadorB", {0.5f, 1}, 180);
    juego->marcadorMultiple = Comun::CrearMarcadorMultiple(lienzo);
}
