/*
 * Builds the ring pong's scene in code: the round field, the ball, the controller and two
 * templates that are copied once play is set up. BuildG007Scene runs the shared preamble first,
 * because the buttons, scoreboards and canvas it returns are wired into the controller further
 * down. The paddle and goal functions are handed over as templates, so a size or collider changed
 * in them changes in all the copies. Field and ball are plain objects made once, and the
 * controller reaches the ball through its Bola component.
 */
#include "games/sports/007_Pong/BuildG007Scene.h"


#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasCampo.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/007_Pong/Bola.h"
#include "games/sports/007_Pong/G007_Pong.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Transform.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"

namespace N007_Pong {
namespace {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;
using engine::Vector2;

// The ring the ball runs inside, just beyond the goals.
constexpr float kRadioToro = 4.05f;
// Used for the picture's diameter (0.36) and passed on to the ball's body, so the two stay in
// step.
constexpr float kRadioBola = 0.18f;
constexpr Vector2 kPorteria{2.2f, 0.3f};
constexpr Vector2 kPala{1.1f, 0.22f};

engine::ClipSynth::Samples SonidoGol() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(660, 220, 0.35f, engine::Waveform::Square, 0.3f), 0.01f, 0.15f);
}

// The rim disc is 8.6 across (2 x 4.05 + 0.5) and the floor 8.1, which leaves a 0.25 band showing
// all round. The edge takes its tag from Bola's own constant, so a renamed tag stays matched.
void ConstruirCampo() {
    GameObject* campo = GameObject::Create("Campo");
    Dibujo(*campo, Sprite::Shape(ShapeKind::Circle, {2 * kRadioToro + 0.5f, 2 * kRadioToro + 0.5f}, Color::FromBytes(70, 70, 90)), "Fondo-9");
    Dibujo(Hijo(*campo, "Suelo"), Sprite::Shape(ShapeKind::Circle, {2 * kRadioToro, 2 * kRadioToro}, Color::FromBytes(24, 60, 96)), "Fondo-9", 1);
    Dibujo(Hijo(*campo, "Centro"), Sprite::Shape(ShapeKind::Circle, {0.5f, 0.5f}, Color(1, 1, 1, 0.25f)), "Fondo-8");
    Dibujo(Hijo(*campo, "Emoji"), Sprite::Emoji("🏓", 1.2f), "Fondo-8", 1)->color = Color(1, 1, 1, 0.35f);
    Comun::BordeElipse(*campo, "Toro", {kRadioToro, kRadioToro}, 72, 1.f)->gameObject().tag = Bola::kTagToro;
}

GameObject* ConstruirBola() {
    GameObject* bola = GameObject::Create("Bola");
    Dibujo(*bola, Sprite::Shape(ShapeKind::Circle, {2 * kRadioBola, 2 * kRadioBola}, Color::FromBytes(255, 240, 120)), "Default", 5);
    Comun::BolaDesdeArriba(*bola, kRadioBola, 1, 1);
    bola->AddComponent<Bola>();
    return bola;
}

void ConstruirPala(GameObject& raiz) {
    Dibujo(raiz, Sprite::RoundedRectangle(kPala, 0.1f), "Default", 4);
    Dibujo(Hijo(raiz, "Brillo", {0, 0.04f}), Sprite::RoundedRectangle({kPala.x * 0.8f, 0.05f}, 0.02f, Color(1, 1, 1, 0.6f)), "Default", 5);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // The controller writes the paddle's position itself in ActualizarJuego, so no force may move
    // it.
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize(kPala);
    caja->SetSharedMaterial({0.f, 1.f});
}

void ConstruirPorteria(GameObject& raiz) {
    raiz.tag = Bola::kTagPorteria;
    Dibujo(raiz, Sprite::RoundedRectangle(kPorteria, 0.08f), "Default", 2);
    Dibujo(Hijo(raiz, "Red"), Sprite::Emoji("🥅", 0.5f), "Default", 3);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize(kPorteria);
    // Copies start hidden; AlEmpezar tints each goal in its player's colour and then activates it.
    raiz.SetActive(false);
}

}  // namespace
}  // namespace N007_Pong

void BuildG007Scene(engine::Scene& scene) {
    using namespace N007_Pong;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .tamanoCamara = 5.9f,
        .fondo = Color::FromBytes(16, 20, 34),
        .sonidos = {{"G007_Gol", SonidoGol}},
        .marcadores = true,
    });
    // The ring fills the screen's height: every seat beside it, the pause over its top right.
    Comun::ApartarDelCampo(base, 0.62f);
    ConstruirCampo();

    GameObject* controlador = GameObject::Create("G007_Pong");
    // The source goes on before the controller, whose AlDespertar looks it up on this same object.
    Comun::Fuente(*controlador, "G007_Gol");
    auto* juego = controlador->AddComponent<G007_Pong>();
    juego->controlBotones = base.botones;
    juego->marcadores = base.marcadores;
    // Clear of the middle seats' scoreboards, which stay on the long edges.
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform(), 400);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    // Empty parent: AlEmpezar fills it with one goal per player, and a goal's child index is its
    // player's index.
    juego->porteriasGO = GameObject::Create("Porterias");
    juego->prefabJugador = scene.AddTemplate("Pala", ConstruirPala);
    juego->plantillaPorteria = scene.AddTemplate("Porteria", ConstruirPorteria);
    juego->bolaScript = ConstruirBola()->GetComponent<Bola>();
}
