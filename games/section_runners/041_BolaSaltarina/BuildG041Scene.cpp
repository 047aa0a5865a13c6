/*
 * Assembles the bouncing-ball race: the shared preamble supplies the camera and seat buttons, then
 * the controller is created and wired to them, to the track from TramosG041, to the ball template
 * and to a bullet pool. The ball and bullet builders are handed over as templates, so a change to
 * either belongs in its builder and not in the scene function. The preamble has to run before the
 * controller is wired, because the controller stores the camera and buttons it returns.
 */
#include "games/section_runners/041_BolaSaltarina/BuildG041Scene.h"

#include "games/common/BGScroll.h"
#include "games/common/Bala.h"
#include "games/common/EscenaRunner.h"
#include "games/common/PoolDinamico.h"
#include "games/common/PreambuloEscena.h"
#include "games/section_runners/041_BolaSaltarina/G041_BolaSaltarina.h"
#include "games/section_runners/041_BolaSaltarina/PlayerBola.h"
#include "games/section_runners/041_BolaSaltarina/TramosG041.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace N041_BolaSaltarina {

using engine::Color;
using engine::GameObject;
using engine::Sprite;

namespace {
const Color kCielo = Color::FromBytes(150, 212, 246);
constexpr float kTamanoVista = 8;

// A noise burst that dies away, passed to the preamble as a function. The name it is registered
// under must match the one the ball's audio source asks for, or the ball would ask for a sound
// this scene did not register.
engine::ClipSynth::Samples Choque() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.3f, 0.45f, 0.5f, 41), 12);
}

// The ball: a white ball with a trail in its player's colour, on a body heavy enough for the forces.
void ConstruirBola(GameObject& raiz) {
    raiz.tag = PlayerBola::kTag;
    GameObject* estela = GameObject::Create("Estela", &raiz.transform());
    auto* trazo = estela->AddComponent<engine::TrailRenderer>();
    trazo->time = 0.5f;
    trazo->startWidth = 0.8f;
    trazo->endWidth = 0.1f;
    // The layers stack the ball's parts: trail behind, ball over it and highlight on top.
    trazo->sortingLayerName = "Frente-1";

    auto* dibujo = raiz.AddComponent<engine::SpriteRenderer>();
    dibujo->sprite = Sprite::Shape(engine::ShapeKind::Circle, {1, 1}, Color::white());
    dibujo->sortingLayerName = "Frente+1";
    GameObject* brillo = GameObject::Create("Brillo", &raiz.transform());
    brillo->transform().SetLocalPosition({-0.18f, 0.18f, 0});
    auto* luz = brillo->AddComponent<engine::SpriteRenderer>();
    luz->sprite = Sprite::Shape(engine::ShapeKind::Circle, {0.28f, 0.28f}, Color::FromBytes(210, 230, 255));
    luz->sortingLayerName = "Frente+2";

    auto* cuerpo = raiz.AddComponent<engine::Rigidbody2D>();
    cuerpo->SetMass(125);
    cuerpo->SetGravityScale(2);
    cuerpo->SetDrag(0);
    // The highlight is a child placed up and to the left, so a turning body would carry it round;
    // frozen rotation keeps it in place.
    cuerpo->SetFreezeRotation(true);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    // Half the one-unit sprite, so the ball touches things exactly where its drawn edge is.
    circulo->SetRadius(0.5f);
    circulo->SetSharedMaterial({0.f, 0.f});

    auto* sonido = raiz.AddComponent<engine::AudioSource>();
    // Otherwise the crash would sound as soon as a ball appears.
    sonido->playOnAwake = false;
    sonido->clip = engine::AudioClip::Synth("G041_Choque");
    raiz.AddComponent<PlayerBola>();
}

void ConstruirBala(GameObject& raiz) {
    // The bullet takes its obstacle tag from PlayerBola, so the ball and its bullets share one
    // definition and cannot drift apart.
    Comun::PintarBala(raiz, PlayerBola::kTagObstaculo, 0.5f, Color::FromBytes(60, 30, 30), 6, 0.22f);
    raiz.AddComponent<Comun::Bala>()->velocidad = 2;
}

// Far hills that loop behind the track.
void ConstruirFondo() {
    Comun::MontarColinas({.banda = {34, 7},
                          .bruma = Color::FromBytes(186, 228, 250),
                          .monte = Color::FromBytes(140, 200, 150),
                          .baseY = -3.5f,
                          .cumbres = {{-12, 1.4f, 8}, {-3, 2.4f, 11}, {6, 1.2f, 7}, {13, 2.f, 8}}});
}
}  // namespace

}  // namespace N041_BolaSaltarina

void BuildG041Scene(engine::Scene& scene) {
    using namespace N041_BolaSaltarina;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        // Wide enough that both lanes run clear of the seat buttons, which sit over floor and ceiling.
        .tamanoCamara = kTamanoVista,
        .fondo = kCielo,
        .sonidos = {{"G041_Choque", Choque}},
    });
    ConstruirFondo();

    GameObject* controladorGO = GameObject::Create("G041_BolaSaltarina");
    auto* juego = controladorGO->AddComponent<G041_BolaSaltarina>();
    juego->cameraMain = base.camara;
    juego->controlBotones = base.botones;

    // The track type is a template argument, so the sections are defined in TramosG041 and this
    // scene only mounts them.
    Comun::MontarPista<TramosG041>(*juego, scene);
    juego->prefabJugador = scene.AddTemplate("PlayerBola", ConstruirBola);

    // The bullet template is registered first and passed straight to the pool, which is set up
    // with a count of 6.
    juego->PoolBalas = Comun::CrearPool("PoolBalas", scene.AddTemplate("Bala", ConstruirBala), 6);
    Comun::MontarNubes(*juego, scene, {2.6f, 1.8f, 2.2f, 2.4f});
}
