#include "games/sports/001_Carrera/BuildG001Scene.h"

#include "games/common/PiezasCampo.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/001_Carrera/G001_Carrera.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Transform.h"
#include "shell/menus/AgregarMenus.h"

namespace N001_Carrera {
namespace {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;

// The view is tall enough that six lanes pass between the seats of the two long edges.
constexpr float kTamanoVista = 6.5f;
constexpr float kAnchoPista = 40;
constexpr float kLargoCorredor = 0.9f;

engine::ClipSynth::Samples SonidoMeta() {
    auto muestras = engine::ClipSynth::Tone(523, 0.15f, engine::Waveform::Square, 0.3f);
    engine::ClipSynth::Append(muestras, engine::ClipSynth::Tone(784, 0.35f, engine::Waveform::Square, 0.3f));
    engine::ClipSynth::Fade(muestras, 0.01f, 0.2f);
    return muestras;
}

void ConstruirPista() {
    GameObject* pista = GameObject::Create("Pista");
    for (int carril = 0; carril < 6; ++carril) {
        const float y = -2.5f + float(carril);
        const Color color = carril % 2 ? Color::FromBytes(196, 84, 60) : Color::FromBytes(214, 104, 72);
        Dibujo(Hijo(*pista, "Carril", {0, y}), Sprite::Shape(ShapeKind::Rectangle, {kAnchoPista, 1}, color), "Fondo-9");
        Dibujo(Hijo(*pista, "Raya", {0, y + 0.5f}), Sprite::Shape(ShapeKind::Rectangle, {kAnchoPista, 0.04f}, Color(1, 1, 1, 0.7f)), "Fondo-8");
    }
    Dibujo(Hijo(*pista, "Raya", {0, -3}), Sprite::Shape(ShapeKind::Rectangle, {kAnchoPista, 0.04f}, Color(1, 1, 1, 0.7f)), "Fondo-8");
}

GameObject* ConstruirMeta() {
    GameObject* meta = GameObject::Create("Meta");
    // A chequered band left of the line, and the flag over the lanes.
    for (int fila = 0; fila < 24; ++fila)
        for (int columna = 0; columna < 2; ++columna) {
            const bool negro = (fila + columna) % 2 == 0;
            Dibujo(Hijo(*meta, "Cuadro", {-0.125f - 0.25f * float(columna), -3 + 0.125f + 0.25f * float(fila)}),
                   Sprite::Shape(ShapeKind::Rectangle, {0.25f, 0.25f}, negro ? Color::black() : Color::white()), "Fondo-7");
        }
    // The flag right of the corner seat over the line.
    Dibujo(Hijo(*meta, "Bandera", {3.4f, 3.5f}), Sprite::Emoji("🏁", 0.8f), "Fondo-7");
    return meta;
}

// A runner: his bib in his colour and the running figure, both left of his place, which is his back.
void ConstruirCorredor(GameObject& raiz) {
    Sprite dorsal = Sprite::RoundedRectangle({kLargoCorredor, 0.8f}, 0.15f);
    dorsal.pivot = {1, 0.5f};
    Dibujo(raiz, dorsal, "Default", 1);
    Dibujo(Hijo(raiz, "Figura", {-kLargoCorredor / 2, 0}), Sprite::Emoji("🏃", 0.7f), "Default", 2);
}

}  // namespace
}  // namespace N001_Carrera

void BuildG001Scene(engine::Scene& scene) {
    using namespace N001_Carrera;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .tamanoCamara = kTamanoVista,
        .fondo = Color::FromBytes(70, 140, 70),
        .sonidos = {{"G001_Meta", SonidoMeta}},
    });
    // The lanes run under the middle of the left edge: the pause goes to the top, between two seats.
    shell::ColocarBotonPausa(*base.menu, {0.3f, 1});
    ConstruirPista();
    GameObject* controlador = GameObject::Create("G001_Carrera");
    Comun::Fuente(*controlador, "G001_Meta");
    auto* juego = controlador->AddComponent<G001_Carrera>();
    juego->controlBotones = base.botones;
    juego->metaGO = ConstruirMeta();
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("Corredor", ConstruirCorredor);
}
