#include "games/sports/008_Coger/BuildG008Scene.h"


#include "games/common/PiezasCampo.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/008_Coger/G008_Coger.h"
#include "games/sports/008_Coger/ManoCoger.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Transform.h"

namespace N008_Coger {
namespace {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;

// The losing objects take coins away (a good grab), the winning ones give coins (a bad one).
const char* const kDibujos[G008_Coger::kTipos] = {"💸", "🔥", "🕳️", "🪙", "💰", "💎"};
const char* const kEtiquetas[G008_Coger::kTipos] = {"-3", "-2", "-1", "+2", "+3", "+4"};

engine::ClipSynth::Samples SonidoPierde() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(900, 1400, 0.2f, engine::Waveform::Sine, 0.4f), 0.01f, 0.1f);
}
engine::ClipSynth::Samples SonidoGana() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(400, 160, 0.3f, engine::Waveform::Saw, 0.3f), 0.01f, 0.15f);
}

void ConstruirMesa() {
    GameObject* mesa = GameObject::Create("Mesa");
    Dibujo(*mesa, Sprite::Shape(ShapeKind::Circle, {7.4f, 7.4f}, Color::FromBytes(120, 70, 40)), "Fondo-9");
    Dibujo(Hijo(*mesa, "Tapete"), Sprite::Shape(ShapeKind::Circle, {7.f, 7.f}, Color::FromBytes(20, 110, 70)), "Fondo-9", 1);
    Dibujo(Hijo(*mesa, "Centro"), Sprite::Shape(ShapeKind::Circle, {2.1f, 2.1f}, Color(1, 1, 1, 0.12f)), "Fondo-8");
}

GameObject* ConstruirObjeto(G008_Coger& juego) {
    GameObject* objeto = GameObject::Create("Objeto");
    Dibujo(*objeto, Sprite::Emoji(kDibujos[0], 1.4f), "Default", 5);
    // The coins it takes or gives, in a dark tab under it.
    GameObject& etiqueta = Hijo(*objeto, "Etiqueta", {0, -1.05f});
    Dibujo(etiqueta, Sprite::RoundedRectangle({1.1f, 0.6f}, 0.2f, Color(0, 0, 0, 0.7f)), "Default", 5);
    juego.etiquetaObjeto = Dibujo(Hijo(etiqueta, "Monedas", {-0.18f, 0}), Sprite{}, "Default", 6);
    Dibujo(Hijo(etiqueta, "Moneda", {0.3f, 0}), Sprite::Emoji("🪙", 0.4f), "Default", 6);
    for (int k = 0; k < G008_Coger::kTipos; ++k) {
        juego.spritesObjeto[size_t(k)] = Sprite::Emoji(kDibujos[k], 1.4f);
        const Color color = k < 3 ? Color::FromBytes(120, 255, 120) : Color::FromBytes(255, 110, 110);
        juego.etiquetasObjeto[size_t(k)] = Sprite::Text(kEtiquetas[k], {0.6f, 0.5f}, color);
    }
    objeto->SetActive(false);
    return objeto;
}

// A hand: the arm that reaches (first child) with its palm in the player's colour (its first child),
// the hand over it, and the padlock of a blocked hand.
void ConstruirMano(GameObject& raiz) {
    GameObject& brazo = Hijo(raiz, "Brazo");
    Dibujo(Hijo(brazo, "Palma"), Sprite::Shape(ShapeKind::Circle, {0.95f, 0.95f}), "Default", 2);
    Dibujo(Hijo(brazo, "Mano"), Sprite::Emoji("✋", 0.7f), "Default", 3);
    GameObject& candado = Hijo(raiz, "Candado", {0.45f, -0.35f});
    Dibujo(candado, Sprite::Emoji("🔒", 0.45f), "Default", 4);
    candado.SetActive(false);
    auto* mano = raiz.AddComponent<ManoCoger>();
    mano->brazo = &brazo;
    mano->candado = &candado;
}

}  // namespace
}  // namespace N008_Coger

void BuildG008Scene(engine::Scene& scene) {
    using namespace N008_Coger;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .fondo = Color::FromBytes(40, 28, 22),
        .sonidos = {{"G008_Pierde", SonidoPierde}, {"G008_Gana", SonidoGana}},
        .marcadores = true,
    });
    // The round table fills the screen's height: every seat beside it, the pause over its top right.
    Comun::ApartarDelCampo(base, 0.62f);
    ConstruirMesa();
    GameObject* controlador = GameObject::Create("G008_Coger");
    Comun::Fuente(*controlador);
    auto* juego = controlador->AddComponent<G008_Coger>();
    juego->clips = {engine::AudioClip::Synth("G008_Pierde"), engine::AudioClip::Synth("G008_Gana")};
    juego->controlBotones = base.botones;
    juego->marcadores = base.marcadores;
    juego->objetoGO = ConstruirObjeto(*juego);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("Mano", ConstruirMano);
}
