/*
 * Builds the block puzzle's scene in code and wires the controller to it. The shared preamble
 * comes first, since it supplies the canvas that the counters and tabs hang from. Board and tray
 * are plain drawings; the playable pieces are templates, built by callbacks and handed to the
 * Spawner in the order of FormasPiezas. Board cells have their centres on whole world coordinates,
 * which the controller relies on when it places a block at (x, y).
 */
#include "games/puzzles/015_Bloques/BuildG015Scene.h"

#include <string>

#include "framework/scoreboards/MarcadorMultiple.h"
#include "games/common/PanelMarcadorMultiple.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/puzzles/015_Bloques/FormasPiezas.h"
#include "games/puzzles/015_Bloques/G015_Bloques.h"
#include "games/puzzles/015_Bloques/Group.h"
#include "games/puzzles/015_Bloques/Playfield.h"
#include "games/puzzles/015_Bloques/Spawner.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/Widgets.h"

namespace N015_Bloques {
namespace {
using engine::Color;
using engine::Sprite;

// The view holds the board (0-9), the tray (x 11 to 14) and room for the counters and the tabs.
constexpr float kTamanoVista = 6;
// Centred between the board's middle (x 4.5) and the tray's (x 12.5), so that both fit in the
// view.
constexpr engine::Vector3 kCamara{6.5f, 4.75f, -10};
const Color kFondo = Color::FromBytes(28, 34, 52);
// Fewer colours than shapes: ConstruirPieza goes round the list again, so piece 8 has the colour
// of piece 0.
const Color kColores[] = {
    Color::FromBytes(239, 83, 80),  Color::FromBytes(66, 165, 245), Color::FromBytes(102, 187, 106),
    Color::FromBytes(255, 202, 40), Color::FromBytes(171, 71, 188), Color::FromBytes(38, 198, 218),
    Color::FromBytes(255, 138, 101), Color::FromBytes(156, 204, 101),
};

// A rising triangle-wave sweep for a completed line, faded so that it does not break off abruptly.
engine::ClipSynth::Samples Linea() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(500, 1200, 0.25f, engine::Waveform::Triangle, 0.4f), 0.01f, 0.1f);
}

// Draws one block at its cell's offset from the piece's origin. Cells are 1 unit apart and the
// block is 0.92 wide, which leaves a thin gap between neighbours. The highlight has order 2 to lie
// over the block's 1.
void ConstruirBloque(engine::GameObject& pieza, Celda celda, Color color) {
    engine::GameObject& bloque = Comun::Hijo(pieza, "Bloque", {float(celda.x), float(celda.y)});
    Comun::Dibujo(bloque, Sprite::RoundedRectangle({0.92f, 0.92f}, 0.14f, color), "Default", 1);
    Comun::Dibujo(Comun::Hijo(bloque, "Brillo", {-0.12f, 0.12f}),
                  Sprite::RoundedRectangle({0.5f, 0.5f}, 0.12f, Color(1, 1, 1, 0.25f)), "Default", 2);
}

// A piece: its blocks as children, and one box over all of them for the finger.
void ConstruirPieza(engine::GameObject& raiz, int indice) {
    const std::vector<Celda>& forma = FormasPiezas()[size_t(indice)];
    // Size of the shape in cells. Offsets start at 0, so the largest offset plus 1 is the extent:
    // a line of 3 lying down gives 3 by 1.
    int ancho = 1, alto = 1;
    for (const Celda& c : forma) {
        ancho = std::max(ancho, c.x + 1);
        alto = std::max(alto, c.y + 1);
    }
    const Color color = kColores[size_t(indice) % std::size(kColores)];
    for (const Celda& c : forma) ConstruirBloque(raiz, c, color);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize({float(ancho), float(alto)});
    // The origin is the centre of the lower-left cell, not its corner, so the box moves by half
    // the size minus one cell. For 3 by 1 the offset is (1, 0), and the box runs from -0.5 to 2.5
    // in x.
    caja->SetOffset({float(ancho - 1) / 2, float(alto - 1) / 2});
    raiz.AddComponent<Group>();
}

void ConstruirTablero() {
    engine::GameObject* tablero = engine::GameObject::Create("Tablero");
    // The middle of cells 0 to 9. Subtracting 4.5 from each child's position below puts cell (x,
    // y) exactly at world (x, y).
    tablero->transform().SetPosition({4.5f, 4.5f, 0});
    // The ten cells take 10 units; the extra 0.4 shows as a rim of 0.2 on each side.
    Comun::Dibujo(*tablero, Sprite::RoundedRectangle({10.4f, 10.4f}, 0.3f, Color::FromBytes(14, 18, 30)), "Fondo-2");
    for (int x = 0; x < Playfield::w; ++x)
        for (int y = 0; y < Playfield::h; ++y)
            Comun::Dibujo(Comun::Hijo(*tablero, "Celda", {float(x) - 4.5f, float(y) - 4.5f}),
                          Sprite::RoundedRectangle({0.9f, 0.9f}, 0.12f, Color::FromBytes(44, 52, 76)), "Fondo-1");
    // Just a backdrop, from x 10.3 to 14.7; the pieces over it come from the Spawner.
    engine::GameObject* bandeja = engine::GameObject::Create("Bandeja");
    bandeja->transform().SetPosition({12.5f, 4.7f, 0});
    Comun::Dibujo(*bandeja, Sprite::RoundedRectangle({4.4f, 11.6f}, 0.4f, Color(1, 1, 1, 0.06f)), "Fondo-2");
}

// A line counter in a corner left of the board; the far one turned round.
engine::Text* CrearContador(engine::Transform& lienzo, const char* nombre, engine::Vector2 ancla, float giro) {
    // Pivot in the middle, so the far one turns in place.
    shell::Ancla sitio;
    // Equal anchors tie the panel to one corner at a fixed size, instead of stretching it with the
    // canvas.
    sitio.min = sitio.max = ancla;
    // The vertical offset changes sign with the corner: 80 up from the bottom, 80 down from the
    // top.
    sitio.posicion = {165, ancla.y == 0 ? 80.f : -80.f};
    sitio.tamano = {270, 100};
    engine::Image* fondo = shell::Widgets::Panel(nombre, lienzo, sitio, Color(0, 0, 0, 0.5f), 0.4f);
    // The counter is for reading, so its background must not take touches.
    fondo->raycastTarget = false;
    fondo->transform().SetLocalRotation(engine::Quat::Euler(0, 0, giro));
    shell::Widgets::Emoji("Icono", fondo->transform(), shell::Ancla::Punto({0, 0.5f}, {14, 0}, {66, 66}), "🧱");
    // The caller keeps this text. Its parent is the whole panel, which G015_Bloques relies on to
    // hide the far counter in Single.
    return shell::Widgets::Texto("Texto", fondo->transform(), shell::Ancla::Region({0, 0}, {1, 1}, 86, 10, 0, 0), "", 54,
                                 engine::TextAlign::MiddleCenter, Color::white());
}
}  // namespace
}  // namespace N015_Bloques

void BuildG015Scene(engine::Scene& scene) {
    using namespace N015_Bloques;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .tamanoCamara = kTamanoVista,
        .fondo = kFondo,
        .posicionCamara = kCamara,
        .sonidos = {{"G015_Linea", Linea}},
    });
    ConstruirTablero();
    engine::GameObject* go = engine::GameObject::Create("G015_Bloques");
    auto* audio = go->AddComponent<engine::AudioSource>();
    // The clip must not sound when the scene opens; PiezaColocada plays it when a line is cleared.
    audio->playOnAwake = false;
    audio->clip = engine::AudioClip::Synth("G015_Linea");
    auto* juego = go->AddComponent<G015_Bloques>();
    // Parent for the loose blocks that InsertarUnitarios puts on the board.
    juego->piezasGO = engine::GameObject::Create("Piezas");
    engine::GameObject* spawnerGO = engine::GameObject::Create("Spawner");
    spawnerGO->transform().SetPosition({11, -0.3f, 0});
    auto* spawner = spawnerGO->AddComponent<Spawner>();
    // Template k is shape k, so the Spawner can choose by shape number. The builder captures k by
    // value because it must not depend on the loop variable after the loop ends.
    for (int k = 0; k < int(FormasPiezas().size()); ++k)
        spawner->groups.push_back(scene.AddTemplate("Pieza" + std::to_string(k), [k](engine::GameObject& raiz) { ConstruirPieza(raiz, k); }));
    juego->spawner = spawner;
    // The grey block for cells filled at the start. It carries a Group like the other pieces,
    // which InsertarUnitarios switches off.
    juego->groupUnitarioPrefab = scene.AddTemplate("Unitario", [](engine::GameObject& raiz) {
        ConstruirBloque(raiz, {0, 0}, Color::FromBytes(140, 150, 170));
        raiz.AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        raiz.AddComponent<Group>();
    });
    engine::Transform& lienzo = base.lienzo->transform();
    // The near counter stands in the lower left corner; its copy in the upper left is turned half
    // round for the player opposite.
    juego->contadorA = CrearContador(lienzo, "ContadorA", {0, 0}, 0);
    juego->contadorB = CrearContador(lienzo, "ContadorB", {0, 1}, 180);
    juego->marcadorMultiple = Comun::CrearMarcadorMultiple(lienzo);
}
