/*
 * Builds the object tree, templates, icons and sounds of the name-guessing game and hands them to
 * its G036_AdivinarPersonaje component. BuildG036Scene first runs the common preamble for the
 * canvas, then creates the component, and only then calls CrearPaneles and CrearMarcadores, which
 * write their results into it. The game finds panels, rows and texts by child index, so the order
 * in which children are created here is part of the contract between the two.
 */
#include "games/puzzles/036_AdivinarPersonaje/BuildG036Scene.h"

#include <string>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/common/PanelMarcadorMultiple.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/puzzles/036_AdivinarPersonaje/G036_AdivinarPersonaje.h"
#include "games/puzzles/036_AdivinarPersonaje/IconosPistas.h"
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

namespace N036_AdivinarPersonaje {
namespace {
using engine::Color;
using engine::Sprite;
using shell::Ancla;
using shell::Widgets;

// The play sits left of the tabs' column; a letter panel fills each long side, the clues between.
constexpr float kCentroX = -30;
// The panels are centred at 300 above and below the middle and are 380 high, so each covers 110 to
// 490 and leaves the band from -110 to 110 for the clue strip, which is 164 across.
constexpr float kCentroPanelY = 300;
constexpr engine::Vector2 kTamanoPanel{1460, 380};
constexpr float kLadoPista = 140;
constexpr float kPasoPista = 160;
// One place for each kind of clue that TiposPista can return; a further kind would need a longer
// strip.
constexpr int kPistasMaximas = 5;
const Color kFondo = Color::FromBytes(24, 22, 40);
const Color kOscuro{0, 0, 0, 0.5f};
const Color kTinta = Color::FromBytes(30, 30, 50);

// A name completed: a quick rising fanfare.
engine::ClipSynth::Samples Acertado() {
    engine::ClipSynth::Samples muestras;
    // The three notes below 700 are short and the last one, 784, is held.
    for (float nota : {392.f, 494.f, 587.f, 784.f})
        engine::ClipSynth::Append(muestras, engine::ClipSynth::Tone(nota, nota < 700 ? 0.08f : 0.3f, engine::Waveform::Triangle));
    engine::ClipSynth::Fade(muestras, 0.01f, 0.12f);
    return muestras;
}
// A failed attempt: a short falling buzz.
engine::ClipSynth::Samples Fallado() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(300, 150, 0.35f, engine::Waveform::Saw, 0.3f), 0.01f, 0.1f);
}

// The text must stay child 0, because the game writes a slot's letter through its first child. The
// letter is dark since it lies on a light card.
void ConstruirHueco(engine::GameObject& raiz) {
    raiz.AddComponent<engine::RectTransform>()->sizeDelta = {86, 96};
    auto* fondo = raiz.AddComponent<engine::Image>();
    fondo->sprite = Sprite::RoundedRectangle({1, 1}, 0.2f);
    fondo->raycastTarget = false;
    Widgets::Texto("Texto", raiz.transform(), Ancla::Llenar(), "", 64, engine::TextAlign::MiddleCenter, kTinta);
}

// As with the slots, the text is child 0. The size set here is a default, as NuevaPalabra resizes
// each button to the row's pitch.
void ConstruirBoton(engine::GameObject& raiz) {
    raiz.AddComponent<engine::RectTransform>()->sizeDelta = {112, 100};
    auto* fondo = raiz.AddComponent<engine::Image>();
    fondo->sprite = Sprite::RoundedRectangle({1, 1}, 0.22f);
    fondo->color = Color::FromBytes(40, 120, 215);
    Widgets::Texto("Texto", raiz.transform(), Ancla::Llenar(), "", 60, engine::TextAlign::MiddleCenter, Color::white());
    // A letter placed in this attempt, or used up, is dimmed.
    raiz.AddComponent<engine::Button>()->disabledColor = Color(0.62f, 0.62f, 0.62f, 1);
}

// Child 0 is the year's text and child 1 the drawing; MostrarPista fetches them by these indices
// and switches each on or off according to the kind of clue.
void ConstruirPista(engine::GameObject& raiz) {
    raiz.AddComponent<engine::RectTransform>()->sizeDelta = {kLadoPista, kLadoPista};
    raiz.AddComponent<engine::Image>()->raycastTarget = false;
    Widgets::Texto("Anio", raiz.transform(), Ancla::Llenar(), "", 46, engine::TextAlign::MiddleCenter, kTinta);
    Widgets::Emoji("Dibujo", raiz.transform(), Ancla::Llenar(18), "");
}

void ConstruirVida(engine::GameObject& raiz) {
    raiz.AddComponent<engine::RectTransform>()->sizeDelta = {72, 72};
    auto* corazon = raiz.AddComponent<engine::Image>();
    corazon->sprite = Sprite::Emoji("❤️");
    corazon->raycastTarget = false;
}

// A letter panel: child 0 the row of slots, child 1 the rows of buttons.
engine::GameObject* CrearPanelLetras(engine::Transform& padre, const char* nombre, float y, float giro) {
    // Position, rows and letters are the same for both panels; only y and the turn differ. With a
    // turn of 180 the whole panel, rows included, faces the opposite side.
    engine::Image* panel = Widgets::Panel(nombre, padre, Ancla::Centro({kCentroX, y}, kTamanoPanel), kOscuro, 0.08f);
    panel->raycastTarget = false;
    panel->transform().SetLocalRotation(engine::Quat::Euler(0, 0, giro));
    Widgets::Caja("Huecos", panel->transform(), Ancla::Centro({0, 115}, {1400, 100}));
    Widgets::Caja("Botones", panel->transform(), Ancla::Centro({0, -70}, {1400, 220}));
    return &panel->gameObject();
}

// Keeps the order of the icon table. The game's dictionaries map each key to its position in the
// same table, so sprite i must belong to entry i.
template <size_t N>
std::vector<Sprite> Emojis(const Icono (&iconos)[N]) {
    std::vector<Sprite> sprites;
    for (const Icono& icono : iconos) sprites.push_back(Sprite::Emoji(std::string(icono.emoji)));
    return sprites;
}

void CrearPaneles(engine::Transform& lienzo, G036_AdivinarPersonaje& juego) {
    engine::RectTransform* paneles = Widgets::Caja("Paneles", lienzo, Ancla::Llenar());
    // The order of creation fixes the indices AlDespertar reads: 0 lower panel, 1 upper panel, 2
    // clue strip, 3 lives. Something new has to go after these four.
    CrearPanelLetras(paneles->transform(), "PanelInferior", -kCentroPanelY, 0);
    CrearPanelLetras(paneles->transform(), "PanelSuperior", kCentroPanelY, 180);
    // The strip is turned a quarter back, so each clue (turned a quarter on) stands upright; the
    // clues run along its own y axis, which is the screen's x.
    const float largo = kPasoPista * kPistasMaximas + 20;
    engine::Image* pistas = Widgets::Panel("PanelPistas", paneles->transform(), Ancla::Centro({kCentroX, 0}, {kLadoPista + 24, largo}),
                                           kOscuro, 0.12f);
    pistas->raycastTarget = false;
    pistas->transform().SetLocalRotation(engine::Quat::Euler(0, 0, -90));
    // Centres five places on the strip: the first is at -160 * 4 / 2 = -320 and the following ones
    // at -160, 0, 160 and 320. After the strip's turn, the first clue is the leftmost on the
    // screen.
    juego.primeraPista = {0, -kPasoPista * float(kPistasMaximas - 1) / 2.f};
    juego.pasoPista = {0, kPasoPista};
    // The lives lie within the upper panel's area, which works because AlDespertar shows the lives
    // in single play only and the upper panel otherwise.
    engine::RectTransform* vidas = Widgets::Caja("PanelVidas", paneles->transform(), Ancla::Centro({kCentroX, 330}, {330, 90}));
    auto* rejilla = vidas->gameObject().AddComponent<engine::GridLayoutGroup>();
    rejilla->cellSize = {72, 72};
    rejilla->spacing = {14, 0};
    rejilla->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Four columns are enough for the largest number of lives, 4 at levels 1 to 10. They fill the
    // box exactly: 4 * 72 + 3 * 14 = 330.
    rejilla->constraintCount = 4;
    juego.panelesGO = &paneles->gameObject();
}

void CrearMarcadores(engine::Transform& lienzo, G036_AdivinarPersonaje& juego) {
    engine::Image* rondas = Widgets::Panel("Rondas", lienzo, Ancla::Centro({-640, 0}, {220, 80}), kOscuro, 0.5f);
    rondas->raycastTarget = false;
    Widgets::Emoji("Icono", rondas->transform(), Ancla::Punto({0, 0.5f}, {12, 0}, {56, 56}), "🕵️");
    juego.rondasText = Widgets::Texto("Texto", rondas->transform(), Ancla::Region({0, 0}, {1, 1}, 72, 10, 0, 0), "", 44);
    engine::Image* masUno = Widgets::Panel("MasUno", lienzo, Ancla::Centro({590, 0}, {170, 150}), Color(0, 0, 0, 0.7f), 0.3f);
    masUno->raycastTarget = false;
    // This text is child 0 of the sign; PalabraAcertada looks it up there to give it the scorer's
    // colour.
    Widgets::Texto("Texto", masUno->transform(), Ancla::Llenar(), "+1", 96);
    juego.masUnoGO = &masUno->gameObject();
}
}  // namespace
}  // namespace N036_AdivinarPersonaje

void BuildG036Scene(engine::Scene& scene) {
    using namespace N036_AdivinarPersonaje;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .fondo = kFondo,
        .sonidos = {{"G036_Acertado", Acertado}, {"G036_Fallado", Fallado}},
    });
    engine::Transform& lienzo = base.lienzo->transform();

    // The background the player's colour tints, faint under the panels.
    engine::GameObject* fondo = engine::GameObject::Create("Fondo");
    engine::SpriteRenderer* sprFondo = Comun::Dibujo(*fondo, Sprite::Shape(engine::ShapeKind::Rectangle, {40, 24}), "Default", -10);
    // The game replaces the colour but keeps this alpha of 0.35, so the strength of the tint is
    // decided here.
    sprFondo->color = {1, 1, 1, 0.35f};

    engine::GameObject* go = engine::GameObject::Create("G036_AdivinarPersonaje");
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* juego = go->AddComponent<G036_AdivinarPersonaje>();
    juego->sprFondo = sprFondo;
    // The order matters: Sonar(0) plays the completed name and Sonar(1) the failed attempt. The
    // names must equal those registered in the preamble above.
    juego->clipsAudio = {engine::AudioClip::Synth("G036_Acertado"), engine::AudioClip::Synth("G036_Fallado")};
    juego->plantillaLetraPalabraGO = scene.AddTemplate("LetraPalabra", ConstruirHueco);
    juego->plantillaLetrasGO = scene.AddTemplate("LetraBoton", ConstruirBoton);
    juego->plantillaPistaGO = scene.AddTemplate("Pista", ConstruirPista);
    juego->plantillaVidaGO = scene.AddTemplate("Vida", ConstruirVida);
    juego->icoCategorias = Emojis(kIconosCategorias);
    juego->icoSubcategorias = Emojis(kIconosSubcategorias);
    juego->icoSexo = Emojis(kIconosSexo);
    juego->icoBanderas = Emojis(kIconosBanderas);
    // Sport, country and year clues: a coloured card under the sport, the flag or the year.
    juego->icoSubCat = Sprite::RoundedRectangle({1, 1}, 0.2f, Color::FromBytes(60, 170, 90));
    juego->icoNacion = Sprite::RoundedRectangle({1, 1}, 0.2f, Color::FromBytes(70, 120, 220));
    juego->icoNacimiento = Sprite::RoundedRectangle({1, 1}, 0.2f, Color::FromBytes(250, 170, 60));

    // Fills panelesGO, primeraPista and pasoPista, which the game needs before it can find its
    // panels or place a clue.
    CrearPaneles(lienzo, *juego);
    CrearMarcadores(lienzo, *juego);
    juego->marcadorMultiple = Comun::CrearMarcadorMultiple(lienzo);
}
