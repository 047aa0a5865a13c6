/*
 * Assembles the memory game's scene and fills in the references that G005_Memory works with. A
 * piece template carries a tag, a collider, two child pictures and an animator; the controller
 * copies it into the Piezas holder and starts its animations by trigger name. The found-pair
 * display has an animator of its own. Child order, tag and trigger names tie the two sides
 * together, so a change here needs the matching change there.
 */
#include "games/puzzles/005_Memory/BuildG005Scene.h"

#include <memory>
#include <string>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/common/PanelMarcadorMultiple.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/puzzles/005_Memory/G005_Memory.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace N005_Memory {
namespace {
using engine::Color;
using engine::Sprite;

// With kSeparacion at 2.7 this leaves a gap of 0.3 between neighbours, before the holder's scale.
constexpr float kLadoPieza = 2.4f;
const Color kFieltro = Color::FromBytes(22, 96, 70);
const Color kDorso = Color::FromBytes(70, 90, 200);
const Color kCara = Color::FromBytes(250, 250, 245);

// Forty pictures, each easy to tell from the rest: more than the largest board's 36 pairs.
constexpr const char* kDibujos[] = {
    "🍎", "🍌", "🍇", "🍓", "🍒", "🍍", "🥝", "🍉", "🍋", "🥕", "🌽", "🍄", "🌵", "🌻",
    "🌈", "⭐", "🌙", "☀️", "⚽", "🏀", "🎈", "🎁", "🎸", "🚗", "🚀", "✈️", "🚲", "⛵",
    "🐶", "🐱", "🐸", "🐵", "🦁", "🐷", "🐼", "🐧", "🐢", "🐙", "🦋", "🐳",
};

engine::ClipSynth::Samples Pareja() {
    auto muestras = engine::ClipSynth::Tone(784, 0.1f);
    engine::ClipSynth::Append(muestras, engine::ClipSynth::Tone(1175, 0.22f));
    // The fade comes after the two tones are joined, so it shapes the ends of the whole sound and
    // not the seam between them.
    engine::ClipSynth::Fade(muestras, 0.01f, 0.1f);
    return muestras;
}
engine::ClipSynth::Samples Fallo() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(260, 180, 0.3f, engine::Waveform::Triangle, 0.4f), 0.01f, 0.1f);
}

// The picture (child 0) shows on the face; the back's mark (child 1) on the back.
void MostrarCara(engine::GameObject& pieza, bool cara) {
    if (engine::Transform* dibujo = pieza.transform().GetChild(0)) dibujo->gameObject().SetActive(cara);
    if (engine::Transform* dorso = pieza.transform().GetChild(1)) dorso->gameObject().SetActive(!cara);
}

// A half turn: the piece narrows to nothing, changes side and widens again.
void Giro(engine::AnimatorState& estado, Color desde, Color hasta, bool cara) {
    estado.scales.AddKey(0, {1, 1, 1});
    estado.scales.AddKey(0.5f, {0.05f, 1, 1});
    estado.scales.AddKey(1, {1, 1, 1});
    // The keys at 0.49 and 0.5 hold each colour flat and swap them while the piece is about 0.05
    // wide; the event at 0.5 swaps the child pictures at that same moment.
    estado.colors.AddKey(0, desde);
    estado.colors.AddKey(0.49f, desde);
    estado.colors.AddKey(0.5f, hasta);
    estado.colors.AddKey(1, hasta);
    estado.AddEvent(0.5f, [cara](engine::GameObject& pieza) { MostrarCara(pieza, cara); });
}

// One controller serves all the pieces. Both turns start from any state on a trigger, and
// G005_Memory fires those triggers by these names, in Tocar and ComprobarPiezas.
std::shared_ptr<engine::AnimatorController> ControladorPieza() {
    auto controlador = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState& oculta = controlador->AddState("Oculta", 0.1f, false);
    oculta.colors.AddKey(0, kDorso);
    Giro(controlador->AddState("Mostrar", 0.3f, false), kDorso, kCara, true);
    Giro(controlador->AddState("Ocultar", 0.3f, false), kCara, kDorso, false);
    controlador->SetDefaultState("Oculta");
    controlador->AddTrigger("Mostrar");
    controlador->AddTrigger("Ocultar");
    controlador->AddAnyStateTransition("Mostrar").When(engine::AnimatorCondition::Trigger("Mostrar"));
    controlador->AddAnyStateTransition("Ocultar").When(engine::AnimatorCondition::Trigger("Ocultar"));
    return controlador;
}

void ConstruirPieza(engine::GameObject& raiz, const std::shared_ptr<engine::AnimatorController>& controlador) {
    raiz.tag = G005_Memory::kTagPieza;
    Comun::Dibujo(raiz, Sprite::RoundedRectangle({kLadoPieza, kLadoPieza}, 0.3f), "Default")->color = kDorso;
    // Dibujo must be made before Dorso: MostrarCara finds them by child index, and CrearTablero
    // puts the pair's picture into child 0.
    Comun::Dibujo(Comun::Hijo(raiz, "Dibujo"), Sprite::Emoji("❓", 1.9f), "Default", 1);
    Comun::Dibujo(Comun::Hijo(raiz, "Dorso"), Sprite::Emoji("❔", 1.3f), "Default", 1);
    // The default state Oculta has a colour key but no event, so the face-down children have to be
    // set here.
    MostrarCara(raiz, false);
    // The touch area equals the drawn square, so a touch in the gap between pieces hits none.
    raiz.AddComponent<engine::BoxCollider2D>()->SetSize({kLadoPieza, kLadoPieza});
    raiz.AddComponent<engine::Animator>()->controller = controlador;
}

// The found pair's picture, large, popping up beside the board and staying until the next pair.
void ConstruirPiezaOk(engine::GameObject& ok) {
    ok.transform().SetPosition({-5.6f, 0, 0});
    // Zero width and height keep the display out of sight, and the default state Nada holds the
    // same scale until the first trigger.
    ok.transform().SetLocalScale({0, 0, 1});
    Comun::Dibujo(ok, Sprite::Emoji("⭐", 2.6f), "Frente");
    auto controlador = std::make_shared<engine::AnimatorController>();
    controlador->AddState("Nada", 0.1f, false).scales.AddKey(0, {0, 0, 1});
    engine::AnimatorState& mostrar = controlador->AddState("MostrarPiezaOk", 0.5f, false);
    mostrar.scales.AddKey(0, {0.2f, 0.2f, 1});
    mostrar.scales.AddKey(0.6f, {1.25f, 1.25f, 1});
    mostrar.scales.AddKey(1, {1, 1, 1});
    controlador->SetDefaultState("Nada");
    controlador->AddTrigger("MostrarPiezaOk");
    controlador->AddAnyStateTransition("MostrarPiezaOk").When(engine::AnimatorCondition::Trigger("MostrarPiezaOk"));
    ok.AddComponent<engine::Animator>()->controller = controlador;
}
}  // namespace
}  // namespace N005_Memory

void BuildG005Scene(engine::Scene& scene) {
    using namespace N005_Memory;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .fondo = kFieltro,
        .sonidos = {{"G005_Pareja", Pareja}, {"G005_Fallo", Fallo}},
    });
    engine::GameObject* go = engine::GameObject::Create("G005_Memory");
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* juego = go->AddComponent<G005_Memory>();
    // These names must match the ones registered in sonidos above.
    juego->audioPositivo = engine::AudioClip::Synth("G005_Pareja");
    juego->audioNegativo = engine::AudioClip::Synth("G005_Fallo");
    // CrearTablero takes pictures from the front of this list, so the order decides which appear:
    // the 4 by 4 board uses the first 8, the 9 by 8 board the first 36.
    for (const char* dibujo : kDibujos) {
        engine::Sprite sprite = engine::Sprite::Emoji(dibujo, 1.9f);
        sprite.name = dibujo;
        juego->spritePiezas.push_back(sprite);
    }
    juego->piezasGO = engine::GameObject::Create("Piezas");
    auto controlador = ControladorPieza();
    // The lambda holds its own shared_ptr to the controller, so the template can still use it
    // after this function returns.
    juego->plantillaPiezaGO = scene.AddTemplate("PiezaMemory", [controlador](engine::GameObject& raiz) { ConstruirPieza(raiz, controlador); });
    engine::GameObject* ok = engine::GameObject::Create("PiezaOk");
    ConstruirPiezaOk(*ok);
    juego->piezaOk = ok;
    juego->marcadorMultiple = Comun::CrearMarcadorMultiple(base.lienzo->transform());
}
