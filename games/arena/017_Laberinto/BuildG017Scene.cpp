/*
 * Assembles the maze race in code: templates for cells and racers, then the goal, the night cover,
 * the pickup and the game object that links them. The helpers in the unnamed namespace are handed
 * to AddTemplate as builders, while BuildG017Scene sets the references that the components use
 * later. Maze size, goal position and day or night are settled afterwards by G017_Laberinto,
 * MazeGenerator and DiaNoche. Tag, wall layer and clip names are the keys these parts share.
 */
#include "games/arena/017_Laberinto/BuildG017Scene.h"

#include "games/arena/017_Laberinto/CellScript.h"
#include "games/arena/017_Laberinto/DiaNoche.h"
#include "games/arena/017_Laberinto/G017_Laberinto.h"
#include "games/arena/017_Laberinto/Goal.h"
#include "games/arena/017_Laberinto/JugadorLaberinto.h"
#include "games/arena/017_Laberinto/MazeGenerator.h"
#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Canvas.h"

namespace N017_Laberinto {
namespace {
using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

constexpr float kGrosorPared = 0.12f;
constexpr float kRadioJugador = 0.28f;
const Color kPared = Color::FromBytes(46, 52, 84);

// Picture and collider get the same size, so a wall blocks exactly where it is drawn. The layer
// must be kCapaParedes, because the bots' rays search that layer alone.
GameObject& Pared(GameObject& celda, const char* nombre, engine::Vector2 donde, engine::Vector2 tamano) {
    GameObject& pared = Hijo(celda, nombre, donde);
    pared.layer = engine::Layers::NameToLayer(G017_Laberinto::kCapaParedes);
    Dibujo(pared, Sprite::Shape(engine::ShapeKind::Rectangle, tamano, kPared), "Default", 1);
    pared.AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
    return pared;
}

void ConstruirCelda(GameObject& raiz) {
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Rectangle, {1, 1}, Color::FromBytes(236, 228, 206)), "Fondo-2");
    auto* celda = raiz.AddComponent<CellScript>();
    // Each wall is longer than the cell by its own thickness: 1.12 long and centred on an edge, it
    // reaches 0.06 past both ends and closes the corners. Neighbouring cells each bring a wall on
    // their shared edge, so opening a passage means taking down two.
    const float largo = 1.f + kGrosorPared;
    celda->wallL = &Pared(raiz, "ParedL", {-0.5f, 0}, {kGrosorPared, largo});
    celda->wallR = &Pared(raiz, "ParedR", {0.5f, 0}, {kGrosorPared, largo});
    celda->wallU = &Pared(raiz, "ParedU", {0, 0.5f}, {largo, kGrosorPared});
    celda->wallD = &Pared(raiz, "ParedD", {0, -0.5f}, {largo, kGrosorPared});
}

void ConstruirJugador(GameObject& raiz) {
    // Goal and DiaNoche react only to this tag; without it a racer could neither finish nor take
    // the pickup.
    raiz.tag = G017_Laberinto::kTagJugador;
    Comun::ConstruirFiguraRedonda(raiz, {.radio = kRadioJugador, .cara = "\xF0\x9F\x90\xAD", .tamanoCara = 0.36f, .capa = "Frente+1"});
    // A person's push: a little quicker than the bots' wander through the corridors.
    raiz.AddComponent<JugadorLaberinto>()->aceleracionOriginal = 280;
}

std::vector<Comun::Sonido> Sonidos() {
    // These names are looked up again when clipsSonido is filled below, so both places must change
    // together.
    return {{"G017_Bot", [] { return engine::ClipSynth::Sweep(600, 200, 0.4f, engine::Waveform::Square, 0.3f); }},
            {"G017_Persona", [] { return engine::ClipSynth::Sweep(400, 1200, 0.3f); }}};
}
}  // namespace
}  // namespace N017_Laberinto

void BuildG017Scene(engine::Scene& scene) {
    using namespace N017_Laberinto;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {.controles = Comun::Controles::Joysticks,
                                                                   .tamanoCamara = 7.2f,
                                                                   .fondo = Color::FromBytes(30, 34, 52),
                                                                   .sonidos = Sonidos()});
    // The generator runs its Start after the controller set the size.
    auto* generador = GameObject::Create("MazeGenerator")->AddComponent<MazeGenerator>();
    generador->cellPrefab = scene.AddTemplate("Cell", ConstruirCelda);

    GameObject* meta = GameObject::Create("Goal");
    Dibujo(*meta, Sprite::Shape(engine::ShapeKind::Circle, {0.8f, 0.8f}, Color::FromBytes(60, 200, 90)), "Default", 3);
    Dibujo(Hijo(*meta, "Bandera"), Sprite::Emoji("\xF0\x9F\x8F\x81", 0.6f), "Default", 4);
    auto* disparador = meta->AddComponent<engine::CircleCollider2D>();
    // The trigger is smaller than the drawn circle (radius 0.3 against 0.4), so touching the
    // picture's rim is not yet an arrival.
    disparador->SetRadius(0.3f);
    disparador->SetIsTrigger(true);
    meta->AddComponent<Goal>();

    // Night: the maze and the goal go dark; the racers and the pickup stay in sight.
    GameObject* manto = GameObject::Create("MantoNoche");
    Dibujo(*manto, Sprite::Shape(engine::ShapeKind::Rectangle, {60, 40}, Color(0.02f, 0.02f, 0.06f, 0.9f)), "Frente", 0);

    GameObject* pickup = GameObject::Create("DiaNoche");
    // The picture starts empty; DiaNoche::Start puts in one of the two sprites set below.
    Dibujo(*pickup, Sprite{}, "Frente+2", 0);
    auto* toque = pickup->AddComponent<engine::CircleCollider2D>();
    toque->SetRadius(0.3f);
    toque->SetIsTrigger(true);
    auto* diaNoche = pickup->AddComponent<DiaNoche>();
    diaNoche->sprites = {Sprite::Emoji("\xE2\x98\x80\xEF\xB8\x8F", 0.6f), Sprite::Emoji("\xF0\x9F\x8C\x99", 0.6f)};

    auto* juego = GameObject::Create("G017_Laberinto")->AddComponent<G017_Laberinto>();
    juego->controlJoystick = base.joysticks;
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform());
    juego->prefabJugador = scene.AddTemplate("JugadorLaberinto", ConstruirJugador);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    // AlDespertar passes this on to the generator, which moves the goal to the exit cell; until
    // then it has no position of its own.
    juego->goalGO = meta;
    juego->mantoNocheGO = manto;
    juego->generador = generador;
    auto* fuente = juego->gameObject().AddComponent<engine::AudioSource>();
    fuente->playOnAwake = false;
    juego->aSource = fuente;
    // SalidaJugador picks by index, 0 for a bot and 1 for a person, so this order must stay.
    juego->clipsSonido = {engine::AudioClip::Synth("G017_Bot"), engine::AudioClip::Synth("G017_Persona")};
}
