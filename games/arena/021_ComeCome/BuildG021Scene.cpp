/*
 * Assembles the fruit-chasing arena: the grass field, the templates for a player and an item, and
 * the game object that runs the rules. BuildG021Scene takes the buttons, scoreboards and canvas
 * from the shared preamble and passes them to the G021_ComeCome component, along with the
 * templates and the item pictures. The items themselves are cloned when a game starts, by
 * CrearItems, and each gets its kind and picture then. The field drawn here is scenery: the limits
 * of play are set by G021_ComeCome::AlDespertar.
 */
#include "games/arena/021_ComeCome/BuildG021Scene.h"

#include "games/arena/021_ComeCome/G021_ComeCome.h"
#include "games/arena/021_ComeCome/ItemCome.h"
#include "games/arena/021_ComeCome/PlayerCome.h"
#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/menus/AgregarMenus.h"

namespace N021_ComeCome {
namespace {
using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

// The view is a little over twice the field's height: the field (y within ±4) runs through the middle and the seat
// buttons and scoreboards sit above and below it.
constexpr float kTamanoVista = 8.6f;
constexpr float kRadioJugador = 0.4f;
// Half the 0.8 size of the item pictures, so trigger and picture match. Change them together.
constexpr float kRadioItem = 0.4f;

// ConstruirFiguraRedonda has to come first: the body fetched right after it is used without a null
// test.
void ConstruirJugador(GameObject& raiz) {
    Comun::ConstruirFiguraRedonda(raiz, {.radio = kRadioJugador, .cara = "\xF0\x9F\x98\x8B", .tamanoCara = 0.56f, .capa = "Default"});
    // Moved by its transform alone: nothing pushes it.
    raiz.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* jugador = raiz.AddComponent<PlayerCome>();
    GameObject& despacio = Hijo(raiz, "Despacio", {-0.1f, 0.62f});
    Dibujo(despacio, Sprite::Emoji("\xF0\x9F\x90\x8C", 0.7f), "Default", 6);
    GameObject& rapido = Hijo(raiz, "Rapido", {-0.7f, 0});
    Dibujo(rapido, Sprite::Emoji("\xF0\x9F\x92\xA8", 0.7f), "Default", 6);
    // The two pictures are children, so they travel with the player; PlayerCome receives them here
    // as its slow and fast signs.
    jugador->indicadorDespacio = &despacio;
    jugador->indicadorRapido = &rapido;
    auto* sonido = raiz.AddComponent<engine::AudioSource>();
    sonido->playOnAwake = false;
    // Must be the name registered in Sonidos.
    sonido->clip = engine::AudioClip::Synth("G021_Comer");
}

// The bomb is only a first picture: CambiarTipoItem replaces it when CrearItems assigns the kind.
// As a trigger, the item does not block a player, and ItemCome::OnTriggerStay2D does the rest.
void ConstruirItem(GameObject& raiz) {
    Dibujo(raiz, Sprite::Emoji("\xF0\x9F\x92\xA3", 0.8f), "Default", 3);
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(kRadioItem);
    circulo->SetIsTrigger(true);
    raiz.AddComponent<ItemCome>();
}

// The field, with a rim where the players wrap round, on a dark ground.
void ConstruirCampo() {
    GameObject* campo = GameObject::Create("Campo");
    // The ground reaches y = ±4.25, just short of the rims at ±4.3 and a little beyond the ±4 used
    // for play. Its width is fixed, while the side limits of play are read from the view.
    Dibujo(*campo, Sprite::Shape(engine::ShapeKind::Rectangle, {40, 8.5f}, Color::FromBytes(64, 120, 60)), "Default", -10);
    for (float y : {-4.3f, 4.3f})
        Dibujo(Hijo(*campo, "Borde", {0, y}), Sprite::Shape(engine::ShapeKind::Rectangle, {40, 0.08f}, Color(1, 1, 0.8f, 0.6f)),
               "Default", -9);
    // Tufts of grass, the same ones every game.
    uint32_t semilla = 21;
    // The seed is fixed and unsigned arithmetic wraps in a defined way, so the sequence repeats
    // exactly. Each tuft takes two steps, x then y, within -14 to 13.99 and -3.9 to 3.89. The
    // first step gives 1048859248, whose remainder by 2800 is 1648, hence x = 16.48 - 14 = 2.48.
    // Adding or swapping a step moves the tufts that follow.
    for (int k = 0; k < 70; ++k) {
        semilla = semilla * 1664525u + 1013904223u;
        const float x = float(semilla % 2800u) / 100.f - 14.f;
        semilla = semilla * 1664525u + 1013904223u;
        const float y = float(semilla % 780u) / 100.f - 3.9f;
        Dibujo(Hijo(*campo, "Hierba", {x, y}), Sprite::Shape(engine::ShapeKind::Circle, {0.22f, 0.12f}, Color::FromBytes(86, 150, 76)),
               "Default", -8);
    }
}

std::vector<Comun::Sonido> Sonidos() {
    return {{"G021_Comer", [] {
                 return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(500, 1100, 0.12f, engine::Waveform::Square, 0.25f), 12);
             }}};
}

}  // namespace
}  // namespace N021_ComeCome

void BuildG021Scene(engine::Scene& scene) {
    using namespace N021_ComeCome;
    // Comes before the rest because the buttons, scoreboards and canvas used below are taken from
    // its result.
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {.controles = Comun::Controles::Botones,
                                                                   .tamanoCamara = kTamanoVista,
                                                                   .fondo = Color::FromBytes(24, 36, 26),
                                                                   .sonidos = Sonidos(),
                                                                   .marcadores = true});
    // Items may lie anywhere along the field's sides: the pause button goes up into the top strip.
    if (base.menu) shell::ColocarBotonPausa(*base.menu, {0.2f, 1});
    ConstruirCampo();
    auto* juego = GameObject::Create("G021_ComeCome")->AddComponent<G021_ComeCome>();
    juego->controlBotones = base.botones;
    juego->marcadores = base.marcadores;
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform(), 400);
    juego->prefabJugador = scene.AddTemplate("PlayerCome", ConstruirJugador);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    // CrearItems makes no items at all if this template is missing.
    juego->prefabItem = scene.AddTemplate("ItemCome", ConstruirItem);
    juego->itemsGO = GameObject::Create("Items");
    // The order must follow the values of TipoItem, because ItemCome::CambiarTipoItem uses the
    // value as an index. Swapping two entries would show one kind with the picture of another.
    juego->spriteItems = {Sprite::Emoji("\xF0\x9F\x92\xA3", 0.8f), Sprite::Emoji("\xE2\x9A\xA1", 0.8f),
                          Sprite::Emoji("\xF0\x9F\x8D\x92", 0.8f)};
    // Filled in by the call below and kept by the game, which hides the panel when the mode is not
    // Single.
    GameObject* panel = nullptr;
    juego->textMarcadorSingle = Comun::CrearContadorSuperior(base.lienzo->transform(), "PanelSingle", "\xF0\x9F\x8D\x92", panel);
    juego->panelSingle = panel;
}
