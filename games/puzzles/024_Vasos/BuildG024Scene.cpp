/*
 * Assembles the cup game's scene and hands its parts to the controller. The shared preamble comes
 * first, because it registers the sounds later fetched by name and supplies the buttons,
 * scoreboards and canvas. The table, the controller with its audio source, the templates with
 * their parent objects and the on-screen texts follow. Cups and pointers are only registered as
 * templates here; the controller creates the cups when a game begins.
 */
#include "games/puzzles/024_Vasos/BuildG024Scene.h"

#include <string>
#include <vector>

#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/puzzles/024_Vasos/G024_Vasos.h"
#include "games/puzzles/024_Vasos/PlayerVaso.h"
#include "games/puzzles/024_Vasos/Vaso.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/Widgets.h"

namespace G024_Vaso {
namespace {
using engine::Color;
using engine::Sprite;

// The view holds the row of cups (columns 0 to 5) and the pointers' rows between the seat buttons.
constexpr float kTamanoVista = 2.6f;
const Color kMesa = Color::FromBytes(120, 60, 40);
const Color kRojoVaso = Color::FromBytes(214, 40, 50);

engine::ClipSynth::Samples Mover() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.12f, 0.3f, 0.6f, 5), 20);
}
engine::ClipSynth::Samples Acertar() {
    auto muestras = engine::ClipSynth::Tone(880, 0.08f);
    // A higher tone follows the first, and the fade comes after the joining so that it shapes the
    // pair as one sound.
    engine::ClipSynth::Append(muestras, engine::ClipSynth::Tone(1320, 0.18f));
    engine::ClipSynth::Fade(muestras, 0.01f, 0.08f);
    return muestras;
}
engine::ClipSynth::Samples Tictac() {
    auto muestras = engine::ClipSynth::Tone(1200, 0.03f, engine::Waveform::Square, 0.2f);
    // Tone and silence add up to 0.5 s, so the looping source ticks twice a second.
    engine::ClipSynth::Append(muestras, engine::ClipSynth::Silence(0.47f));
    return muestras;
}

// An upturned cup with a flared rim; the ball (child 0) sits under it, drawn behind.
void ConstruirVaso(engine::GameObject& raiz) {
    // The outline is given in fractions of the sprite's size: the rim takes the full 0.74 width
    // and the top 0.6 of it, about 0.44. With columns 1 apart, neighbouring cups do not touch.
    const std::vector<engine::Vector2> contorno = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.42f, -0.36f}, {0.3f, 0.5f},
                                                   {-0.3f, 0.5f}, {-0.42f, -0.36f}};
    // Order 2 hides the ball, which has order 1. AbrirVasos makes only this root sprite
    // transparent, so the ball has to stay a separate child to be revealed.
    Comun::Dibujo(raiz, Sprite::Polygon(contorno, {0.74f, 0.54f}, kRojoVaso), "Default", 2);
    Comun::Dibujo(Comun::Hijo(raiz, "Pelota", {0, -0.06f}), Sprite::Shape(engine::ShapeKind::Circle, {0.4f, 0.4f}), "Default", 1);
    raiz.AddComponent<Vaso>();
}

// A player's pointer: an arrow pointing up at the cups (the far side's turned round).
void ConstruirPuntero(engine::GameObject& raiz) {
    // All players share this template; PrepararJugador sets the number, the height and the half
    // turn of odd players.
    Comun::Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Triangle, {0.3f, 0.22f}), "Frente");
    raiz.AddComponent<PlayerVaso>();
}

// The round counter at the middle of the right edge, where no seat sits.
engine::Text* CrearContadorRondas(engine::Transform& lienzo) {
    engine::Image* fondo = shell::Widgets::Panel("Rondas", lienzo, shell::Ancla::Punto({1, 0.5f}, {-24, 0}, {230, 90}),
                                                 Color(0, 0, 0, 0.5f), 0.4f);
    // The panel is only for display, so it must not take touches.
    fondo->raycastTarget = false;
    shell::Widgets::Emoji("Icono", fondo->transform(), shell::Ancla::Punto({0, 0.5f}, {12, 0}, {60, 60}), "🥤");
    // Starts empty and is filled by EscribirRonda. The left margin of 78 clears the icon, which
    // ends at 12 + 60 = 72.
    return shell::Widgets::Texto("Texto", fondo->transform(), shell::Ancla::Region({0, 0}, {1, 1}, 78, 10, 0, 0), "", 46,
                                 engine::TextAlign::MiddleCenter, Color::white());
}

// A felt table under the row, from the first cup to the last.
void CrearMesa() {
    engine::GameObject* mesa = engine::GameObject::Create("Mesa");
    // 2.5 is the middle of columns 0 to 5, and the camera uses the same x.
    mesa->transform().SetPosition({2.5f, 0, 0});
    Comun::Dibujo(*mesa, Sprite::RoundedRectangle({7.2f, 3.4f}, 0.4f, Color::FromBytes(30, 110, 70)), "Fondo-2");
    // Local x is k - 2.5, which the table's own 2.5 brings back to world column k, right under
    // each cup.
    for (int k = 0; k < G024_Vasos::kVasos; ++k)
        Comun::Dibujo(Comun::Hijo(*mesa, "Sitio", {float(k) - 2.5f, -0.26f}),
                      Sprite::Shape(engine::ShapeKind::Circle, {0.7f, 0.16f}, Color(0, 0, 0, 0.25f)), "Fondo-1");
}
}  // namespace
}  // namespace G024_Vaso

void BuildG024Scene(engine::Scene& scene) {
    using namespace G024_Vaso;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .tamanoCamara = kTamanoVista,
        .fondo = kMesa,
        .posicionCamara = {2.5f, 0, -10},
        .sonidos = {{"G024_Mover", Mover}, {"G024_Acertar", Acertar}, {"G024_Tictac", Tictac}},
        .marcadores = true,
    });
    CrearMesa();
    engine::GameObject* go = engine::GameObject::Create("G024_Vasos");
    auto* fuente = go->AddComponent<engine::AudioSource>();
    // The tick must stay silent until the guessing phase, when IndicarSolucion starts it. The same
    // source also plays the move and success sounds.
    fuente->playOnAwake = false;
    fuente->loop = true;
    fuente->clip = engine::AudioClip::Synth("G024_Tictac");
    auto* juego = go->AddComponent<G024_Vasos>();
    juego->controlBotones = base.botones;
    juego->marcadores = base.marcadores;
    juego->sonidoMover = engine::AudioClip::Synth("G024_Mover");
    juego->sonidoAcertar = engine::AudioClip::Synth("G024_Acertar");
    juego->prefabVasos = scene.AddTemplate("Vaso", ConstruirVaso);
    // Parent of the cups, kept apart from that of the pointers, which MostrarPunteros switches on
    // and off as a whole.
    juego->vasosGO = engine::GameObject::Create("Vasos");
    juego->prefabJugador = scene.AddTemplate("PlayerVaso", ConstruirPuntero);
    juego->jugadoresGO = engine::GameObject::Create("Jugadores");
    // Both countdowns clear of the middle seats.
    const auto segunderos = Comun::CrearCuentaAtras(base.lienzo->transform(), 340);
    // The order matters: the first countdown is the near side's, and the second is hidden in
    // single play.
    juego->txtSegundero1 = segunderos[0];
    juego->txtSegundero2 = segunderos[1];
    juego->textMarcadorSingle = CrearContadorRondas(base.lienzo->transform());
}
