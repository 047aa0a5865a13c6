/*
 * Builds the archers' scene from code: the six rails, the decoration, and the templates for archer
 * and arrow. BuildG025Scene runs the common preamble first, because the controller takes its
 * sticks, scoreboards and countdown canvas from it, and then fills the controller's references one
 * by one. The rails, pictures and arrow pool made here are what the controller draws on during the
 * match.
 */
#include "games/sports/025_Arqueros/BuildG025Scene.h"

#include "games/common/BarraFuerza.h"
#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasArco.h"
#include "shell/menus/AgregarMenus.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/025_Arqueros/Flecha.h"
#include "games/sports/025_Arqueros/G025_Arqueros.h"
#include "games/sports/025_Arqueros/PlayerArquero.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace N025_Arqueros {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

namespace {
// The rows keep to the middle band, clear of the seat sticks at the corners and edge middles.
constexpr float kTamanoVista = 8;
const Color kFondo = Color::FromBytes(34, 62, 52);
// The rails' heights: children 0 to 2 the lower row, 3 to 5 the upper row.
constexpr float kRieles[6] = {-0.9f, -1.6f, -2.3f, 0.9f, 1.6f, 2.3f};

engine::ClipSynth::Samples Morir() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(500, 80, 0.6f, engine::Waveform::Saw, 0.3f), 0.01f, 0.3f);
}


void ConstruirArquero(GameObject& raiz) {
    // Flecha recognises the archers it can hit by this tag.
    raiz.tag = PlayerArquero::kTag;
    Dibujo(raiz, Sprite::Emoji("🧝", 0.7f), "Default", 10);
    // The bow: a pointer from the archer out along its right, with a head.
    GameObject& arco = Hijo(raiz, "Arco");
    Sprite vara = Sprite::Shape(engine::ShapeKind::Rectangle, {0.6f, 0.06f}, Color(1, 1, 1, 0.85f));
    // With the pivot at its left end the shaft runs from x 0.25 to 0.85, where it meets the head
    // centred at 0.9.
    vara.pivot = {0, 0.5f};
    Dibujo(Hijo(arco, "Vara", {0.25f, 0}), vara, "Default", 12);
    GameObject& punta = Hijo(arco, "Punta", {0.9f, 0});
    // A quarter turn clockwise makes a tip drawn upwards point out along the bow.
    punta.transform().SetLocalEulerAngles({0, 0, -90});
    Dibujo(punta, Sprite::Shape(engine::ShapeKind::Triangle, {0.2f, 0.2f}, Color::white()), "Default", 12);
    // The power bar above the head, growing to the right from its left end.
    Comun::BarraFuerza* fuerza = Comun::ConstruirBarraFuerza(raiz, {-0.36f, 0.48f}, 0.12f, 13);

    // Gravity and collisions do not move a kinematic body. The upside-down row depends on this, as
    // its archers would otherwise drop away from their rails.
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    raiz.AddComponent<engine::BoxCollider2D>()->SetSize({0.55f, 0.7f});
    auto* arquero = raiz.AddComponent<PlayerArquero>();
    // The archer's script works on these two children, so both must be built before this point.
    arquero->arco = &arco;
    arquero->barraFuerzaScript = fuerza;
}

void ConstruirFlecha(GameObject& raiz) {
    Comun::CuerpoFlecha(raiz);
    // The two names must match clips registered in the preamble of BuildG025Scene.
    Comun::SonidosFlecha(*raiz.AddComponent<Flecha>(), "G025_Cuerda", "G025_Clavar");
}

GameObject* ConstruirRieles() {
    GameObject* rieles = GameObject::Create("Plataformas");
    // The controller fetches rails with GetChild, so they must be created in the order of kRieles.
    for (int k = 0; k < 6; ++k) {
        GameObject& riel = Hijo(*rieles, "Plataforma" + std::to_string(k), {0, kRieles[k]});
        Dibujo(riel, Sprite::RoundedRectangle({40, 0.12f}, 0.05f, Color::white()), "Default", 2);
    }
    return rieles;
}

void ConstruirFondo() {
    GameObject* fondo = GameObject::Create("Fondo");
    // A faint line across the middle, between the lower and the upper row.
    Dibujo(*fondo, Sprite::Shape(engine::ShapeKind::Rectangle, {40, 0.05f}, Color(1, 1, 1, 0.25f)), "Default", 0);
    const float arboles[][3] = {{-7, -4.2f, 1.1f}, {-3.5f, -4.6f, 0.9f}, {3.2f, -4.4f, 1.0f}, {7.5f, -4.7f, 0.8f}};
    for (const auto& a : arboles) {
        Dibujo(Hijo(*fondo, "Arbol", {a[0], a[1]}), Sprite::Emoji("🌲", a[2]), "Default", 1);
        // Each tree gets a twin mirrored through the centre and turned upside down: the one at
        // (-7, -4.2) is repeated at (7, 4.2), so the upper row sees the same view.
        GameObject& arriba = Hijo(*fondo, "ArbolArriba", {-a[0], -a[1]});
        arriba.transform().SetLocalEulerAngles({0, 0, 180});
        Dibujo(arriba, Sprite::Emoji("🌲", a[2]), "Default", 1);
    }
}
}  // namespace

}  // namespace N025_Arqueros

void BuildG025Scene(engine::Scene& scene) {
    using namespace N025_Arqueros;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Joysticks,
        .tamanoCamara = kTamanoVista,
        .fondo = kFondo,
        .sonidos = {{"G025_Cuerda", Comun::SonidoCuerda}, {"G025_Clavar", Comun::SonidoClavar}, {"G025_Morir", Morir}},
        .marcadores = true,
    });
    // The rows run across the whole width, past the middle of the left edge: the pause button goes up
    // into the top strip, between the corner stick and the clock.
    if (base.menu) shell::ColocarBotonPausa(*base.menu, {0.25f, 1});
    ConstruirFondo();
    GameObject* controlador = GameObject::Create("G025_Arqueros");
    auto* juego = controlador->AddComponent<G025_Arqueros>();
    juego->controlJoystick = base.joysticks;
    juego->marcadores = base.marcadores;
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform());
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("Arquero", ConstruirArquero);
    juego->plataformasGO = ConstruirRieles();
    // The controller shuffles these and deals them by player number modulo their count, so with
    // six pictures the first six players all look different.
    juego->spriteArqueros = {Sprite::Emoji("🧝", 0.7f), Sprite::Emoji("🤠", 0.7f), Sprite::Emoji("🥷", 0.7f),
                             Sprite::Emoji("🧙", 0.7f), Sprite::Emoji("🧛", 0.7f), Sprite::Emoji("🧑‍🚀", 0.7f)};
    // The source sits on the controller rather than on the archer, so the sound is not cut off
    // when a dead archer is deactivated.
    juego->sonidoMorir = Comun::Fuente(*controlador, "G025_Morir");
    juego->flechasGO = Comun::CrearPoolFlechas(scene, ConstruirFlecha);
}
