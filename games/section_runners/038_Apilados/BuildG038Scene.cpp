/*
 * Assembles the stacked-heads race: the shared preamble supplies the camera and seat buttons, and
 * the controller made next is wired to them, to the track, to the head template and to two pools.
 * Heads and blocks get their physics from one recipe, so they have the same size and slide alike.
 * The builder functions for heads, blocks and bullets are handed over as templates. The preamble
 * has to come first, because the controller stores the camera and buttons it returns.
 */
#include "games/section_runners/038_Apilados/BuildG038Scene.h"

#include "games/common/BGScroll.h"
#include "games/common/Bala.h"
#include "games/common/EscenaRunner.h"
#include "games/common/PoolDinamico.h"
#include "games/common/PreambuloEscena.h"
#include "games/section_runners/038_Apilados/Cabeza.h"
#include "games/section_runners/038_Apilados/Cuerpo.h"
#include "games/section_runners/038_Apilados/G038_Apilados.h"
#include "games/section_runners/038_Apilados/TramosG038.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace N038_Apilados {

using engine::Color;
using engine::GameObject;
using engine::Sprite;

namespace {
const Color kCielo = Color::FromBytes(160, 214, 246);
// Wide enough that both lanes, floor and ceiling, run clear of the seat buttons over them.
constexpr float kTamanoVista = 12.5f;
// Heads and blocks are a hair narrower than a unit, so a column slides past an edge it only grazes.
constexpr float kAnchoCuerpo = 0.96f;

// A noise burst that dies away. The preamble takes the function itself, under the same name the
// head's audio source asks for.
engine::ClipSynth::Samples Choque() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.3f, 0.45f, 0.5f, 38), 12);
}

// Shared by head and block. Gravity is not set here because its direction depends on the side:
// Cabeza::Start and Cuerpo::AsignarPlayer set it to +1 or -1. Rotation is frozen so that a column
// stays upright.
void Cuerpo2D(GameObject& raiz) {
    auto* cuerpo = raiz.AddComponent<engine::Rigidbody2D>();
    cuerpo->SetMass(1);
    cuerpo->SetDrag(0);
    cuerpo->SetFreezeRotation(true);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    // The height is a full unit because Cabeza::Apilar lifts the head by exactly one for each
    // block; only the width is trimmed, by 0.02 on each side.
    caja->SetSize({kAnchoCuerpo, 1});
    caja->SetSharedMaterial({0.f, 0.f});
}

// The head: a face with a trail in its player's colour.
void ConstruirCabeza(GameObject& raiz) {
    GameObject* estela = GameObject::Create("Estela", &raiz.transform());
    auto* trazo = estela->AddComponent<engine::TrailRenderer>();
    trazo->time = 0.4f;
    trazo->startWidth = 0.8f;
    trazo->endWidth = 0.1f;
    trazo->sortingLayerName = "Frente-1";
    auto* dibujo = raiz.AddComponent<engine::SpriteRenderer>();
    dibujo->sprite = Sprite::Emoji("😃", 1.15f);
    dibujo->sortingLayerName = "Frente+1";
    Cuerpo2D(raiz);
    auto* sonido = raiz.AddComponent<engine::AudioSource>();
    sonido->playOnAwake = false;
    sonido->clip = engine::AudioClip::Synth("G038_Choque");
    raiz.AddComponent<Cabeza>();
}

// A body block: a white square the block tints with its player's colour.
void ConstruirCuerpo(GameObject& raiz) {
    auto* dibujo = raiz.AddComponent<engine::SpriteRenderer>();
    dibujo->sprite = Sprite::RoundedRectangle({kAnchoCuerpo, 0.98f}, 0.18f, Color::white());
    dibujo->sortingLayerName = "Frente";
    GameObject* brillo = GameObject::Create("Brillo", &raiz.transform());
    brillo->transform().SetLocalPosition({-0.22f, 0.22f, 0});
    // A renderer of its own keeps the highlight white, since Cuerpo tints only the renderer on the
    // root.
    auto* luz = brillo->AddComponent<engine::SpriteRenderer>();
    luz->sprite = Sprite::Shape(engine::ShapeKind::Circle, {0.22f, 0.22f}, Color(1, 1, 1, 0.55f));
    luz->sortingLayerName = "Frente+1";
    Cuerpo2D(raiz);
    // Added last, since Cuerpo::Awake looks up the body and the sprite renderer on this object.
    raiz.AddComponent<Cuerpo>();
}

// Bullets carry the obstacle tag, which is how heads and blocks tell a deadly contact from plain
// ground.
void ConstruirBala(GameObject& raiz) {
    Comun::PintarBala(raiz, Cabeza::kTagObstaculo, 0.45f, Color::FromBytes(40, 40, 48), 8, 0.18f);
    raiz.AddComponent<Comun::Bala>()->velocidad = 2;
}

// Far hills that loop behind the track, on both sides.
void ConstruirFondo() {
    Comun::MontarColinas({.banda = {48, 11},
                          .bruma = Color::FromBytes(190, 230, 250),
                          .monte = Color::FromBytes(146, 204, 156),
                          .baseY = -5.5f,
                          .cumbres = {{-18, 2.f, 10}, {-6, 3.f, 13}, {6, 1.6f, 9}, {17, 2.6f, 11}},
                          .ambosLados = true});
}
}  // namespace

}  // namespace N038_Apilados

void BuildG038Scene(engine::Scene& scene) {
    using namespace N038_Apilados;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .tamanoCamara = kTamanoVista,
        .fondo = kCielo,
        .sonidos = {{"G038_Choque", Choque}},
    });
    ConstruirFondo();

    auto* juego = GameObject::Create("G038_Apilados")->AddComponent<G038_Apilados>();
    juego->cameraMain = base.camara;
    juego->controlBotones = base.botones;

    Comun::MontarPista<TramosG038>(*juego, scene);
    juego->prefabJugador = scene.AddTemplate("Cabeza", ConstruirCabeza);

    Comun::PoolDinamico* cuerpos = Comun::CrearPool("Cuerpos", scene.AddTemplate("Cuerpo", ConstruirCuerpo), 24);
    juego->poolCuerpos = cuerpos;
    // DerribarColumna looks for a player's blocks among the children of this object, so it must be
    // the pool's own.
    juego->cuerposGO = &cuerpos->gameObject();
    juego->PoolBalas = Comun::CrearPool("PoolBalas", scene.AddTemplate("Bala", ConstruirBala), 12);
    Comun::MontarNubes(*juego, scene, {3.2f, 2.2f, 2.8f, 3.f});
}
