#include "games/section_runners/003_CarreraObstaculos/BuildG003Scene.h"

#include <memory>

#include "framework/controls/ControlJoystick.h"
#include "games/common/BGScroll.h"
#include "games/common/BordesVista.h"
#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/section_runners/003_CarreraObstaculos/G003_CarreraObstaculos.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "shell/menus/AgregarMenus.h"

namespace N003_CarreraObstaculos {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
// Half the view's height: the track between the fences runs in the gap between the two rows of sticks,
// whose discs reach 0.3 of the half height in from each long edge.
constexpr float kTamanoVista = 10;
// Half the track's width inside the fences (the column of six racers, a unit apart, fits), and the
// fences' thickness.
constexpr float kMedioCarril = 3.f;
constexpr float kGrosorValla = 0.6f;
// The fences reach well past both ends of the view they follow.
constexpr float kLargoValla = 60;
// The ground tile the background loops: wider than the view.
constexpr float kAnchoSuelo = 44;
constexpr float kDiametroJugador = 0.8f;
constexpr float kLadoObstaculo = 0.9f;

const Color kHierba = Color::FromBytes(92, 170, 82);
const Color kTierra = Color::FromBytes(226, 196, 140);
const Color kMadera = Color::FromBytes(128, 84, 48);

engine::ClipSynth::Samples Fuera() {
    return engine::ClipSynth::Sweep(520, 110, 0.5f, engine::Waveform::Square, 0.25f);
}

Sprite Cuerpo(Vector2 tamano) { return Sprite::Shape(engine::ShapeKind::Circle, tamano, Color::white()); }

using Comun::Dibujo;
using Comun::Hijo;

// Standing, and a squash-and-stretch stride once he moves.
std::shared_ptr<engine::AnimatorController> ControladorJugador() {
    const Vector2 d{kDiametroJugador, kDiametroJugador};
    auto controlador = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState& parado = controlador->AddState("parado", 0.8f, true);
    parado.SetSpriteSequence({Cuerpo(d), Cuerpo({d.x * 1.04f, d.y * 0.96f})});
    engine::AnimatorState& correr = controlador->AddState("correr", 0.24f, true);
    correr.SetSpriteSequence({Cuerpo({d.x * 1.14f, d.y * 0.9f}), Cuerpo({d.x * 0.92f, d.y * 1.08f})});
    parado.AddTransition("correr").When(engine::AnimatorCondition::Greater("miVelocidad", 0.5f));
    correr.AddTransition("parado").When(engine::AnimatorCondition::Less("miVelocidad", 0.5f));
    return controlador;
}

// A round racer in his colour, eyes on his facing side (+x), on a body that glides to a stop.
void ConstruirJugador(GameObject& raiz, const std::shared_ptr<engine::AnimatorController>& controlador) {
    Dibujo(raiz, Cuerpo({kDiametroJugador, kDiametroJugador}), "Default", 10);
    for (float y : {0.15f, -0.15f}) {
        GameObject& ojo = Hijo(raiz, "Ojo", {0.18f, y});
        Dibujo(ojo, Sprite::Shape(engine::ShapeKind::Circle, {0.26f, 0.26f}, Color::white()), "Default", 11);
        Dibujo(Hijo(ojo, "Pupila", {0.05f, 0}), Sprite::Shape(engine::ShapeKind::Circle, {0.12f, 0.12f}, Color::black()), "Default", 12);
    }
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(1);
    rb->SetDrag(1.2f);
    rb->SetFreezeRotation(true);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(kDiametroJugador / 2);
    circulo->SetSharedMaterial({0.f, 0.3f});
    raiz.AddComponent<engine::Animator>()->controller = controlador;
}

// A loose obstacle on the ground; its picture and mass are set as it is placed.
void ConstruirObstaculo(GameObject& raiz) {
    Dibujo(raiz, Sprite::Emoji("📦", kLadoObstaculo), "Default", 5);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetDrag(2);
    rb->SetAngularDrag(3);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize({kLadoObstaculo, kLadoObstaculo});
    caja->SetSharedMaterial({0.2f, 0.2f});
}

// The ground under the race: a dirt track between grass verges with a few flowers and bushes; the
// loop makes its twin.
void ConstruirFondo(float xInicial) {
    GameObject* fondo = GameObject::Create("Fondo");
    GameObject& suelo = Hijo(*fondo, "Suelo", {xInicial, 0});
    Dibujo(suelo, Sprite::Shape(engine::ShapeKind::Rectangle, {kAnchoSuelo, 2 * kTamanoVista + 2}, kHierba), "Fondo-9");
    Dibujo(Hijo(suelo, "Pista"), Sprite::Shape(engine::ShapeKind::Rectangle, {kAnchoSuelo, 2 * kMedioCarril}, kTierra), "Fondo-8");
    for (float x = -kAnchoSuelo / 2 + 1; x < kAnchoSuelo / 2; x += 4)
        for (float y : {-kMedioCarril / 3, kMedioCarril / 3})
            Dibujo(Hijo(suelo, "Marca", {x, y}), Sprite::RoundedRectangle({1.6f, 0.12f}, 0.5f, Color(1, 1, 1, 0.45f)), "Fondo-7");
    struct Adorno {
        Vector2 donde;
        const char* emoji;
        float tamano;
    };
    const Adorno adornos[] = {{{-13, 5.2f}, "🌼", 0.8f}, {{-7, -5.6f}, "🌳", 1.6f}, {{-2, 5.8f}, "🌷", 0.8f}, {{4, -5}, "🌼", 0.8f},
                              {{9, 5.4f}, "🌳", 1.6f},   {{14, -5.8f}, "🌷", 0.8f}, {{-10, -4.6f}, "🍀", 0.7f}, {{12, 4.6f}, "🍀", 0.7f}};
    for (const Adorno& a : adornos) Dibujo(Hijo(suelo, "Adorno", a.donde), Sprite::Emoji(a.emoji, a.tamano), "Fondo-6");
    auto* scroll = fondo->AddComponent<Comun::BGScroll>();
    scroll->lineaLog = "Desplazar";
}

// The fences along both sides of the track and the out line on the view's left edge; they move with
// the view.
GameObject* ConstruirBordes(float medioAncho) {
    GameObject* bordes = GameObject::Create("Bordes");
    for (float lado : {1.f, -1.f}) {
        GameObject& valla = Hijo(*bordes, "Valla", {0, lado * (kMedioCarril + kGrosorValla / 2)});
        Dibujo(valla, Sprite::RoundedRectangle({kLargoValla, kGrosorValla}, 0.3f, kMadera), "Fondo-5");
        valla.AddComponent<engine::BoxCollider2D>()->SetSize({kLargoValla, kGrosorValla});
        Dibujo(Hijo(valla, "Liston"), Sprite::RoundedRectangle({kLargoValla, kGrosorValla * 0.3f}, 0.5f, Color::FromBytes(170, 120, 74)),
               "Fondo-5", 1);
    }
    GameObject& linea = Hijo(*bordes, "LineaFuera", {-medioAncho + 0.25f, 0});
    Dibujo(linea, Sprite::Shape(engine::ShapeKind::Rectangle, {0.5f, 2 * kMedioCarril}, Color::FromBytes(220, 40, 40, 150)), "Frente-1");
    Dibujo(Hijo(linea, "Aviso", {0.7f, 0}), Sprite::Emoji("⚠️", 0.7f), "Frente-1", 1);
    return bordes;
}

}  // namespace

}  // namespace N003_CarreraObstaculos

void BuildG003Scene(engine::Scene& scene) {
    using namespace N003_CarreraObstaculos;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Joysticks,
        .tamanoCamara = kTamanoVista,
        .fondo = kHierba,
        .sonidos = {{"G003_Fuera", Fuera}},
    });
    // The left edge is where players go out and obstacles come in on the right: the pause button waits
    // on the top verge, between two sticks.
    shell::ColocarBotonPausa(*base.menu, {0.25f, 1});

    const Comun::BordesVista vista = Comun::BordesVista::De(base.camara);
    // Where the view settles at the first step: the start's x = 0 at 0.3 view widths right of the centre.
    ConstruirFondo(-0.3f * vista.Ancho());

    GameObject* controladorGO = GameObject::Create("G003_CarreraObstaculos");
    auto* juego = controladorGO->AddComponent<G003_CarreraObstaculos>();
    auto* sonido = controladorGO->AddComponent<engine::AudioSource>();
    sonido->playOnAwake = false;
    sonido->clip = engine::AudioClip::Synth("G003_Fuera");

    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->obstaculosGO = GameObject::Create("Obstaculos");
    juego->bordesGO = ConstruirBordes(vista.Ancho() / 2);
    auto controlador = ControladorJugador();
    juego->prefabJugador =
        scene.AddTemplate("PlayerCarrera", [controlador](GameObject& raiz) { ConstruirJugador(raiz, controlador); });
    juego->plantillaObstaculo = scene.AddTemplate("Obstaculo", ConstruirObstaculo);
    juego->obstaculoSprites = {Sprite::Emoji("📦", kLadoObstaculo), Sprite::Emoji("🪨", kLadoObstaculo * 1.15f)};
    juego->controlJoystick = base.joysticks;

    // One display faces each long side, clear of the three sticks along it.
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform());
}
