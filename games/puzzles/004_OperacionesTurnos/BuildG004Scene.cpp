/*
 * Builds the scene of an arithmetic game played from two facing sides of one screen. The same
 * question and answers are laid out twice, with the upper copy turned half a circle. The common
 * preamble runs first because it supplies the canvas, and the game component is created before the
 * widgets because the answer buttons and the helpers refer to it. The builders then hand their
 * texts, signs, clock and result panel to that component, which is left to fill them in.
 */
#include "games/puzzles/004_OperacionesTurnos/BuildG004Scene.h"

#include <string>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/common/PanelMarcadorMultiple.h"
#include "games/common/PreambuloEscena.h"
#include "games/puzzles/004_OperacionesTurnos/G004_OperacionesTurnos.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/Widgets.h"

namespace N004_OperacionesTurnos {
namespace {
using engine::Color;
using shell::Ancla;
using shell::Widgets;

// The play sits left of the tabs' column and right of the pause button.
constexpr float kCentroX = -30;
// Distance of each copy's centre from the middle, below for the near one and above for the far
// one. The number boxes reach 205 above a copy's centre, so they stop 65 short of the middle and
// clear the clock bar, which extends 23 to each side.
constexpr float kCentroCopiaY = 270;
const Color kFondo = Color::FromBytes(24, 40, 72);
const Color kCaja = Color::FromBytes(245, 245, 250);
const Color kTinta = Color::FromBytes(30, 34, 60);
const Color kBoton = Color::FromBytes(64, 120, 220);

// Two rising notes, 660 then 990. The fade is applied after they are joined, so it shapes the
// sound as a whole and not each note.
engine::ClipSynth::Samples Bien() {
    auto muestras = engine::ClipSynth::Tone(660, 0.12f);
    engine::ClipSynth::Append(muestras, engine::ClipSynth::Tone(990, 0.2f));
    engine::ClipSynth::Fade(muestras, 0.01f, 0.08f);
    return muestras;
}
// A square wave falling from 300 to 140, easy to tell from the rising sound for a right answer.
engine::ClipSynth::Samples Mal() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(300, 140, 0.45f, engine::Waveform::Square, 0.35f), 0.01f, 0.15f);
}

// A bar under a number marks its bottom, so the far side tells 6 from 9 in the turned copy.
void Raya(engine::Transform& padre, Color color) {
    // Raycasts are off so that the bar, which also lies on the answer buttons, does not take the
    // press itself.
    Widgets::Panel("Raya", padre, Ancla::Punto({0.5f, 0}, {0, 14}, {90, 8}), color, 0.5f)->raycastTarget = false;
}

// Makes the box, its empty text and the bar, and returns just the text, the one part that changes
// during play.
engine::Text* Numero(engine::Transform& padre, const char* nombre, engine::Vector2 donde) {
    engine::Image* caja = Widgets::Panel(nombre, padre, Ancla::Centro(donde, {320, 170}), kCaja, 0.2f);
    caja->raycastTarget = false;
    engine::Text* texto = Widgets::Texto("Texto", caja->transform(), Ancla::Llenar(6), "", 100, engine::TextAlign::MiddleCenter, kTinta);
    Raya(caja->transform(), kTinta);
    return texto;
}

// Indexes 0 and 1 of textos are the operands and 2 to 5 the four answers. Both copies use this
// order, so one index means the same place on either side.
struct Copia {
    std::array<engine::Ref<engine::Text>, 6> textos;
    engine::Image* signo = nullptr;
};

// One copy of the question and its four answers; the far one is turned round for the other side.
Copia CrearCopia(engine::Transform& lienzo, const char* nombre, float y, float giro, G004_OperacionesTurnos* juego) {
    engine::RectTransform* copia = Widgets::Caja(nombre, lienzo, Ancla::Centro({kCentroX, y}, {1460, 520}));
    // Turning the container is enough: its children keep the same local offsets in both copies,
    // and a half turn places and rotates them for the far side.
    copia->transform().SetLocalRotation(engine::Quat::Euler(0, 0, giro));
    Copia hecha;
    hecha.textos[0] = Numero(copia->transform(), "Operador1", {-390, 120});
    hecha.textos[1] = Numero(copia->transform(), "Operador2", {90, 120});
    hecha.signo = Widgets::Emoji("Signo", copia->transform(), Ancla::Centro({-150, 120}, {120, 120}), "➕");
    Widgets::Emoji("Igual", copia->transform(), Ancla::Centro({330, 120}, {110, 110}), "🟰");
    Widgets::Emoji("Pregunta", copia->transform(), Ancla::Centro({460, 120}, {110, 110}), "❓");
    // The handlers capture this reference by value and ask it for the game on each press, so a
    // press does nothing once Get returns null.
    engine::Ref<G004_OperacionesTurnos> destino = juego;
    for (int k = 0; k < 4; ++k) {
        // Centres fall at -525, -175, 175 and 525; with a width of 320 this leaves gaps of 30 and
        // keeps the row within the 1460 of the container.
        engine::Image* fondo = Widgets::Panel("Respuesta" + std::to_string(k), copia->transform(),
                                              Ancla::Centro({-525.f + 350.f * float(k), -140}, {320, 150}), kBoton, 0.25f);
        // Answer k goes to slot 2 + k, after the two operands, so the last one lands in slot 5.
        hecha.textos[size_t(2 + k)] =
            Widgets::Texto("Texto", fondo->transform(), Ancla::Llenar(6), "", 80, engine::TextAlign::MiddleCenter, Color::white());
        Raya(fondo->transform(), Color::white());
        auto* boton = fondo->gameObject().AddComponent<engine::Button>();
        // The handler passes the pressed object and not its index. Buttons of both copies call the
        // same method, so the game has to work out the answer from that object.
        boton->onClick.AddListener([destino](engine::Button& pulsado) {
            if (G004_OperacionesTurnos* j = destino.Get()) j->ClickResultado(&pulsado.gameObject());
        });
    }
    return hecha;
}

// The answer clock across the middle: an hourglass and a bar that fills as the time runs out.
void CrearTemporizador(engine::Transform& lienzo, G004_OperacionesTurnos& juego) {
    engine::Image* fondo = Widgets::Panel("FondoTemporizador", lienzo, Ancla::Centro({kCentroX, 0}, {1100, 46}),
                                          Color(0, 0, 0, 0.5f), 0.5f);
    fondo->raycastTarget = false;
    engine::Image* barra = Widgets::Panel("Temporizador", fondo->transform(), Ancla::Llenar(6), Color::FromBytes(255, 183, 0), 0);
    barra->raycastTarget = false;
    // Filled mode makes fillAmount decide how much of the bar is drawn; it starts empty at 0.
    barra->type = engine::ImageType::Filled;
    barra->fillAmount = 0;
    // The hourglass is a child of the background, so hiding fondoTemporizador hides the whole
    // clock.
    Widgets::Emoji("Reloj", fondo->transform(), Ancla::Punto({0, 0.5f}, {-70, 0}, {60, 60}), "⏳");
    juego.fondoTemporizador = &fondo->gameObject();
    juego.imageTemporizador = barra;
}

// The result: the right answer, green or red, readable from both sides.
void CrearPanelResultado(engine::Transform& lienzo, G004_OperacionesTurnos& juego) {
    engine::Image* panel = Widgets::Panel("PanelResultados", lienzo, Ancla::Centro({kCentroX, 0}, {640, 330}),
                                          Color(0.05f, 0.05f, 0.1f, 0.9f), 0.2f);
    panel->raycastTarget = false;
    // The near text takes the lower half and the turned one the upper half, so each side reads the
    // half closest to it.
    Widgets::Texto("Texto", panel->transform(), Ancla::Region({0, 0}, {1, 0.5f}), "", 110);
    engine::Text* espejo = Widgets::Texto("TextoEspejo", panel->transform(), Ancla::Region({0, 0.5f}, {1, 1}), "", 110);
    espejo->transform().SetLocalRotation(engine::Quat::Euler(0, 0, 180));
    // The panel starts hidden, and the game receives just its object. The two texts are not handed
    // over separately, so code that fills them has to reach them through the panel, and their
    // names and order matter to such a lookup.
    panel->gameObject().SetActive(false);
    juego.panelResultadosGO = &panel->gameObject();
}
}  // namespace
}  // namespace N004_OperacionesTurnos

void BuildG004Scene(engine::Scene& scene) {
    using namespace N004_OperacionesTurnos;
    // The sounds are registered here under the names that AudioClip::Synth asks for below, so the
    // two spellings must stay equal.
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .fondo = kFondo,
        .sonidos = {{"G004_Bien", Bien}, {"G004_Mal", Mal}},
    });
    engine::Transform& lienzo = base.lienzo->transform();
    engine::GameObject* go = engine::GameObject::Create("G004_OperacionesTurnos");
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* juego = go->AddComponent<G004_OperacionesTurnos>();
    juego->audioPositivo = engine::AudioClip::Synth("G004_Bien");
    juego->audioNegativo = engine::AudioClip::Synth("G004_Mal");
    // Index 0 is addition and index 1 subtraction; the name given to each icon must follow the
    // same order.
    juego->icoOperaciones = {engine::Sprite::Emoji("➕"), engine::Sprite::Emoji("➖")};
    juego->icoOperaciones[0].name = "suma";
    juego->icoOperaciones[1].name = "resta";

    // The near copy sits below the middle unturned and the far one above it at 180 degrees. Both
    // receive the same game pointer, so either side can answer.
    const Copia cerca = CrearCopia(lienzo, "Copia", -kCentroCopiaY, 0, juego);
    const Copia lejos = CrearCopia(lienzo, "CopiaEspejo", kCentroCopiaY, 180, juego);
    juego->arrayTextos = cerca.textos;
    juego->imagenOperacion = cerca.signo;
    juego->arrayTextosEspejo = lejos.textos;
    juego->imagenOperacionEspejo = lejos.signo;
    CrearTemporizador(lienzo, *juego);
    CrearPanelResultado(lienzo, *juego);
    juego->marcadorMultiple = Comun::CrearMarcadorMultiple(lienzo);
}
