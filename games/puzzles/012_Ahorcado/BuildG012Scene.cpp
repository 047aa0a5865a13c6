/*
 * Assembles the hangman scene: two copies of the playing area, one per long side, with the gallows
 * and the word-end panel between them. CrearCopia builds a copy and returns the parts the
 * controller needs, which BuildG012Scene then stores in G012_Ahorcado; CrearHorca and
 * CrearPanelFin store theirs directly, so the controller must exist before they run. Letter
 * buttons and word slots are registered as templates here, and the panels for letters and words
 * are created empty.
 */
#include "games/puzzles/012_Ahorcado/BuildG012Scene.h"

#include <string>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/common/PanelMarcadorMultiple.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/puzzles/012_Ahorcado/G012_Ahorcado.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/Widgets.h"

namespace N012_Ahorcado {
namespace {
using engine::Color;
using engine::Sprite;
using shell::Ancla;
using shell::Widgets;

// The play sits left of the tabs' column; each copy fills a long side, the gallows lies between.
constexpr float kCentroX = -30;
// Each copy is 420 high, so the near one spans -540 to -120 and the far one 120 to 540, leaving a
// strip of 240 between them.
constexpr float kCentroCopiaY = 330;
const Color kFondo = Color::FromBytes(38, 30, 58);
const Color kMadera = Color::FromBytes(196, 140, 80);
const Color kMunyeco = Color::FromBytes(245, 240, 230);

engine::ClipSynth::Samples Ganada() {
    auto muestras = engine::ClipSynth::Tone(523, 0.1f);
    engine::ClipSynth::Append(muestras, engine::ClipSynth::Tone(659, 0.1f));
    engine::ClipSynth::Append(muestras, engine::ClipSynth::Tone(784, 0.25f));
    engine::ClipSynth::Fade(muestras, 0.01f, 0.1f);
    return muestras;
}
engine::ClipSynth::Samples Perdida() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(330, 110, 0.7f, engine::Waveform::Saw, 0.3f), 0.01f, 0.2f);
}

void ConstruirLetra(engine::GameObject& raiz) {
    // The size repeats the cellSize of the grid in CrearCopia; change the two together.
    raiz.AddComponent<engine::RectTransform>()->sizeDelta = {96, 92};
    auto* fondo = raiz.AddComponent<engine::Image>();
    fondo->sprite = Sprite::RoundedRectangle({1, 1}, 0.22f);
    Widgets::Texto("Texto", raiz.transform(), Ancla::Llenar(), "", 60, engine::TextAlign::MiddleCenter,
                   Color::FromBytes(30, 30, 50));
    auto* boton = raiz.AddComponent<engine::Button>();
    // A used letter keeps its green or red, only a little faded.
    boton->disabledColor = Color(1, 1, 1, 0.8f);
}

void ConstruirHueco(engine::GameObject& raiz) {
    raiz.AddComponent<engine::RectTransform>()->sizeDelta = {84, 96};
    Widgets::Texto("Texto", raiz.transform(), Ancla::Llenar(), "", 72, engine::TextAlign::MiddleCenter, Color::white());
    // The underline sits at the bottom middle, 80 wide within the slot's 84, and takes no
    // raycasts, so it does not catch presses.
    Widgets::Panel("Raya", raiz.transform(), Ancla::Punto({0.5f, 0}, {0, 0}, {80, 8}), Color::white(), 0.5f)->raycastTarget =
        false;
}

// What the controller needs from one copy. The pointers refer to objects in the scene and are
// handed on in BuildG012Scene; a Copia owns nothing.
struct Copia {
    engine::GameObject* letras = nullptr;
    engine::GameObject* palabras = nullptr;
    engine::Text* pista = nullptr;
    engine::Text* contador = nullptr;
};

// Everything hangs from one box, so a giro of 180 turns the whole copy towards the far side with
// no change to the layout inside. From the bottom the rows are letters (-197 to -3), word (12 to
// 108), then counter and hint (129 to 191), all within the 420 of height.
Copia CrearCopia(engine::Transform& lienzo, const char* nombre, float y, float giro) {
    engine::RectTransform* copia = Widgets::Caja(nombre, lienzo, Ancla::Centro({kCentroX, y}, {1460, 420}));
    copia->transform().SetLocalRotation(engine::Quat::Euler(0, 0, giro));
    Copia hecha;
    engine::RectTransform* letras = Widgets::Caja("PanelLetras", copia->transform(), Ancla::Centro({0, -100}, {1368, 194}));
    auto* rejilla = letras->gameObject().AddComponent<engine::GridLayoutGroup>();
    rejilla->cellSize = {96, 92};
    rejilla->spacing = {10, 10};
    rejilla->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Thirteen columns of 96 with twelve gaps of 10 make 1368, and two rows of 92 with one gap
    // make 194: exactly the box, with room for 26 letters.
    rejilla->constraintCount = 13;
    hecha.letras = &letras->gameObject();
    hecha.palabras = &Widgets::Caja("PanelPalabras", copia->transform(), Ancla::Centro({0, 60}, {1400, 96}))->gameObject();
    engine::Image* fondoPista = Widgets::Panel("Pista", copia->transform(), Ancla::Centro({120, 160}, {900, 62}),
                                               Color(0, 0, 0, 0.35f), 0.5f);
    fondoPista->raycastTarget = false;
    Widgets::Emoji("Bombilla", fondoPista->transform(), Ancla::Punto({0, 0.5f}, {10, 0}, {50, 50}), "💡");
    // The text starts 70 in from the left, clear of the bulb, which ends at 60.
    hecha.pista = Widgets::Texto("Texto", fondoPista->transform(), Ancla::Region({0, 0}, {1, 1}, 70, 20, 0, 0), "", 42);
    engine::Image* fondoContador = Widgets::Panel("Contador", copia->transform(), Ancla::Centro({-550, 160}, {220, 62}),
                                                  Color(0, 0, 0, 0.35f), 0.5f);
    fondoContador->raycastTarget = false;
    Widgets::Emoji("Libro", fondoContador->transform(), Ancla::Punto({0, 0.5f}, {10, 0}, {50, 50}), "📖");
    hecha.contador = Widgets::Texto("Texto", fondoContador->transform(), Ancla::Region({0, 0}, {1, 1}, 66, 10, 0, 0), "", 44);
    return hecha;
}

// The gallows drawn upright in its own space (base at the bottom); the scene lays it on its side
// between the two copies, and Single stands it up.
void CrearHorca(G012_Ahorcado& juego) {
    engine::GameObject* horca = engine::GameObject::Create("Horca");
    horca->transform().SetPosition({-2.5f, 0, 0});
    horca->transform().SetLocalRotation(engine::Quat::Euler(0, 0, 90));
    horca->transform().SetLocalScale({0.85f, 0.85f, 1});
    struct Parte {
        const char* nombre;
        engine::ShapeKind forma;
        engine::Vector2 tamano, donde;
        float giro;
        Color color;
    };
    // Coordinates are in the gallows' own upright space, and the parts meet: the rope ends at 3.2
    // - 0.3 = 2.9, where the head begins, and the head ends at 2.55 - 0.35 = 2.2, where the body
    // begins. The children are made in this order: frame, rope, figure. kPartesHorca fixes the
    // length: an entry too many does not compile, one too few leaves a part with a null name.
    const Parte partes[G012_Ahorcado::kPartesHorca] = {
        {"Base", engine::ShapeKind::Rectangle, {3.0f, 0.25f}, {0, -1.38f}, 0, kMadera},
        {"Poste", engine::ShapeKind::Rectangle, {0.25f, 5.1f}, {-1.0f, 1.17f}, 0, kMadera},
        {"Viga", engine::ShapeKind::Rectangle, {2.3f, 0.25f}, {0.05f, 3.6f}, 0, kMadera},
        {"Refuerzo", engine::ShapeKind::Rectangle, {0.18f, 1.2f}, {-0.6f, 3.15f}, -45, kMadera},
        {"Cuerda", engine::ShapeKind::Rectangle, {0.08f, 0.6f}, {0.9f, 3.2f}, 0, Color::FromBytes(230, 200, 120)},
        {"Cabeza", engine::ShapeKind::Circle, {0.7f, 0.7f}, {0.9f, 2.55f}, 0, kMunyeco},
        {"Cuerpo", engine::ShapeKind::Rectangle, {0.14f, 1.2f}, {0.9f, 1.6f}, 0, kMunyeco},
        {"BrazoIzquierdo", engine::ShapeKind::Rectangle, {0.12f, 0.85f}, {0.65f, 1.75f}, -40, kMunyeco},
        {"BrazoDerecho", engine::ShapeKind::Rectangle, {0.12f, 0.85f}, {1.15f, 1.75f}, 40, kMunyeco},
        {"PiernaIzquierda", engine::ShapeKind::Rectangle, {0.12f, 0.95f}, {0.68f, 0.68f}, -25, kMunyeco},
        {"PiernaDerecha", engine::ShapeKind::Rectangle, {0.12f, 0.95f}, {1.12f, 0.68f}, 25, kMunyeco},
    };
    for (const Parte& parte : partes) {
        engine::GameObject& go = Comun::Hijo(*horca, parte.nombre, parte.donde);
        // The tilt is local, so it adds to the quarter turn of the parent.
        go.transform().SetLocalEulerAngles({0, 0, parte.giro});
        Comun::Dibujo(go, Sprite::Shape(parte.forma, parte.tamano), "Default")->color = parte.color;
    }
    juego.horcaGO = horca;
    // Stored for the controller; the gallows itself stays at -2.5, 0 here.
    juego.posicionHorcaSingle = {-3.f, 0.4f, 0};
}

// The word-end panel beside the gallows: the word, won or lost, for both sides, and the button on.
void CrearPanelFin(engine::Transform& lienzo, G012_Ahorcado& juego) {
    engine::Image* panel = Widgets::Panel("PanelFinJuego", lienzo, Ancla::Centro({300, 0}, {700, 280}),
                                          Color(0.05f, 0.05f, 0.1f, 0.92f), 0.15f);
    // The lower half is for the near side and the upper half, turned 180 degrees, for the far one;
    // both stop at 78% of the width, leaving the right end to the button.
    Widgets::Texto("Texto", panel->transform(), Ancla::Region({0, 0}, {0.78f, 0.5f}, 16, 0, 0, 0), "", 50);
    engine::Text* espejo = Widgets::Texto("TextoEspejo", panel->transform(), Ancla::Region({0, 0.5f}, {0.78f, 1}, 16, 0, 0, 0), "", 50);
    espejo->transform().SetLocalRotation(engine::Quat::Euler(0, 0, 180));
    engine::Button* seguir = Widgets::Boton("Seguir", panel->transform(), Ancla::Punto({1, 0.5f}, {-16, 0}, {140, 140}), "",
                                            Color::FromBytes(9, 171, 12), "▶️", 60);
    seguir->onClick.AddListener(&juego, &G012_Ahorcado::ClickFinJuego);
    panel->gameObject().SetActive(false);
    juego.panelFinJuegoGO = &panel->gameObject();
}
}  // namespace
}  // namespace N012_Ahorcado

void BuildG012Scene(engine::Scene& scene) {
    using namespace N012_Ahorcado;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .fondo = kFondo,
        .sonidos = {{"G012_Ganada", Ganada}, {"G012_Perdida", Perdida}},
    });
    engine::Transform& lienzo = base.lienzo->transform();
    engine::GameObject* go = engine::GameObject::Create("G012_Ahorcado");
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* juego = go->AddComponent<G012_Ahorcado>();
    // The clip names must match those registered in sonidos above.
    juego->audioPositivo = engine::AudioClip::Synth("G012_Ganada");
    juego->audioNegativo = engine::AudioClip::Synth("G012_Perdida");
    juego->plantillaLetrasGO = scene.AddTemplate("LetraBoton", ConstruirLetra);
    juego->plantillaLetraPalabraGO = scene.AddTemplate("LetraPalabra", ConstruirHueco);

    // Both copies come from the same layout: negative y and no turn for the near side, positive y
    // and 180 degrees for the far one.
    const Copia cerca = CrearCopia(lienzo, "Copia", -kCentroCopiaY, 0);
    const Copia lejos = CrearCopia(lienzo, "CopiaEspejo", kCentroCopiaY, 180);
    juego->panelLetrasGO = cerca.letras;
    juego->panelPalabrasGO = cerca.palabras;
    juego->pistaTextGO = cerca.pista;
    juego->panelLetrasGO2 = lejos.letras;
    juego->panelPalabrasGO2 = lejos.palabras;
    juego->pistaTextGO2 = lejos.pista;
    // Near first, then far, in step with the fields without and with the suffix 2.
    juego->textosContador = {cerca.contador, lejos.contador};

    CrearHorca(*juego);
    CrearPanelFin(lienzo, *juego);
    // Both flags take the same spot and overlap while both are active; this function switches
    // neither off.
    juego->enGO = Widgets::Emoji("Ingles", lienzo, Ancla::Centro({700, 0}, {80, 80}), "🇬🇧")->gameObject();
    juego->esGO = Widgets::Emoji("Espanol", lienzo, Ancla::Centro({700, 0}, {80, 80}), "🇪🇸")->gameObject();
    juego->marcadorMultiple = Comun::CrearMarcadorMultiple(lienzo);
}
