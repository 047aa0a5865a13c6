/*
 * Assembles the jet-pack race scene. The shared preamble comes first and yields the camera,
 * buttons and menu; the star background and the controller follow, and the controller then
 * receives its track, player template and bullet pool. ConstruirJugador and ConstruirBala are
 * recipes handed to AddTemplate, each filling in the root object it is given. The two sound
 * functions are registered under the names by which clips are looked up.
 */
#include "games/section_runners/042_JetPack/BuildG042Scene.h"

#include "games/common/BGScroll.h"
#include "games/common/EscenaRunner.h"
#include "games/common/PoolDinamico.h"
#include "games/common/PreambuloEscena.h"
#include "games/section_runners/042_JetPack/Bala.h"
#include "games/section_runners/042_JetPack/G042_JetPack.h"
#include "games/section_runners/042_JetPack/PlayerJet.h"
#include "games/section_runners/042_JetPack/TramosG042.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "shell/menus/AgregarMenus.h"

namespace N042_JetPack {

using engine::Color;
using engine::GameObject;
using engine::Sprite;

namespace {
const Color kEspacio = Color::FromBytes(22, 26, 52);
// Wide enough that the corridor between floor and ceiling runs clear of the seat buttons.
constexpr float kTamanoVista = 10.5f;

engine::ClipSynth::Samples Choque() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.35f, 0.45f, 0.5f, 42), 10);
}
engine::ClipSynth::Samples Disparo() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.08f, 0.3f, 0.2f, 7), 40);
}

// The flyer: a face with a flame behind, a trail in its player's colour and a shield kept hidden.
void ConstruirJugador(GameObject& raiz) {
    // Estela, Escudo, Llama and Aro are children of the root, so they follow the flyer without any
    // code of their own here.
    GameObject* estela = GameObject::Create("Estela", &raiz.transform());
    auto* trazo = estela->AddComponent<engine::TrailRenderer>();
    trazo->time = 0.8f;
    trazo->startWidth = 0.7f;
    trazo->endWidth = 0.1f;
    trazo->sortingLayerName = "Frente-1";
    GameObject* escudo = GameObject::Create("Escudo", &raiz.transform());
    auto* burbuja = escudo->AddComponent<engine::SpriteRenderer>();
    burbuja->sprite = Sprite::Shape(engine::ShapeKind::Circle, {1.7f, 1.7f}, Color::FromBytes(120, 230, 255, 110));
    burbuja->sortingLayerName = "Frente+2";
    // The bubble is built in advance and left inactive, so showing it later takes only a SetActive
    // call on this child.
    escudo->SetActive(false);
    GameObject* llama = GameObject::Create("Llama", &raiz.transform());
    llama->transform().SetLocalPosition({-0.55f, -0.2f, 0});
    // A quarter turn lays the upright flame on its side with the tip pointing left, away from the
    // direction of flight.
    llama->transform().SetLocalEulerAngles({0, 0, 90});
    auto* fuego = llama->AddComponent<engine::SpriteRenderer>();
    fuego->sprite = Sprite::Emoji("🔥", 0.6f);
    fuego->sortingLayerName = "Frente";
    // A ring in the player's colour behind the face, tinted when the flyer starts.
    GameObject* aro = GameObject::Create("Aro", &raiz.transform());
    auto* anillo = aro->AddComponent<engine::SpriteRenderer>();
    // White lets a later tint show as the exact player colour. At 1.25 across against the face's
    // 1.1, the ring leaves a thin rim visible, and its sorting layer keeps it behind the face.
    anillo->sprite = Sprite::Shape(engine::ShapeKind::Circle, {1.25f, 1.25f}, Color::white());
    anillo->sortingLayerName = "Frente";

    raiz.layer = engine::Layers::NameToLayer(G042_JetPack::kCapaJugadores);
    auto* dibujo = raiz.AddComponent<engine::SpriteRenderer>();
    dibujo->sprite = Sprite::Emoji("😎", 1.1f);
    dibujo->sortingLayerName = "Frente+1";
    auto* cuerpo = raiz.AddComponent<engine::Rigidbody2D>();
    cuerpo->SetMass(20);
    cuerpo->SetGravityScale(1);
    cuerpo->SetDrag(0);
    // Without this, a bump off centre would spin the body and carry the face, flame and shield
    // round with it.
    cuerpo->SetFreezeRotation(true);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(0.45f);
    // Zero for both values lets the flyer slide along surfaces instead of catching on them or
    // bouncing off.
    circulo->SetSharedMaterial({0.f, 0.f});
    auto* sonido = raiz.AddComponent<engine::AudioSource>();
    // Otherwise the crash sound would play as soon as a flyer appeared.
    sonido->playOnAwake = false;
    // This name must match the key registered in BuildG042Scene's sound list.
    sonido->clip = engine::AudioClip::Synth("G042_Choque");
    raiz.AddComponent<PlayerJet>();
}

void ConstruirBala(GameObject& raiz) {
    // Bullets carry the same obstacle tag that PlayerJet declares, so a hit needs no tag of its
    // own.
    Comun::PintarBala(raiz, PlayerJet::kTagObstaculo, 0.4f, Color::FromBytes(255, 220, 90), 8, 0.18f);
    raiz.AddComponent<Bala>();
}

// Far stars that loop behind the track.
void ConstruirFondo() {
    GameObject* fondo = GameObject::Create("Fondo");
    GameObject* cielo = GameObject::Create("Estrellas", &fondo->transform());
    auto* dibujo = cielo->AddComponent<engine::SpriteRenderer>();
    // The panel reaches 20 to each side and 4.5 up and down, so every star below, at most 17
    // across and 3.4 high, falls inside it.
    dibujo->sprite = Sprite::Shape(engine::ShapeKind::Rectangle, {40, 9}, Color::FromBytes(30, 36, 70));
    dibujo->sortingLayerName = "Fondo-9";
    const float estrellas[][2] = {{-17, 3}, {-12, -2}, {-7, 1}, {-2, 3.4f}, {3, -3}, {8, 0.5f}, {13, 2.5f}, {17, -1.5f}};
    for (const auto& e : estrellas) {
        GameObject* estrella = GameObject::Create("Estrella", &cielo->transform());
        // Positions are relative to the panel, so the stars keep their pattern when it moves.
        estrella->transform().SetLocalPosition({e[0], e[1], 0});
        auto* punto = estrella->AddComponent<engine::SpriteRenderer>();
        punto->sprite = Sprite::Shape(engine::ShapeKind::Circle, {0.18f, 0.18f}, Color(1, 1, 1, 0.7f));
        punto->sortingLayerName = "Fondo-8";
    }
    // Sits on the parent, added once the panel and its stars are in place.
    fondo->AddComponent<Comun::BGScroll>();
}
}  // namespace

}  // namespace N042_JetPack

void BuildG042Scene(engine::Scene& scene) {
    using namespace N042_JetPack;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .tamanoCamara = kTamanoVista,
        .fondo = kEspacio,
        .sonidos = {{"G042_Choque", Choque}, {"G042_Disparo", Disparo}},
    });
    // The last flyer keeps just inside the left edge: the pause button waits on the top wall instead.
    if (base.menu) shell::ColocarBotonPausa(*base.menu, {0.25f, 1});
    ConstruirFondo();

    // The controller has to exist before the track is mounted, since MontarPista takes it by
    // reference.
    auto* juego = GameObject::Create("G042_JetPack")->AddComponent<G042_JetPack>();
    juego->cameraMain = base.camara;
    juego->controlBotones = base.botones;

    Comun::MontarPista<TramosG042>(*juego, scene);
    juego->prefabJugador = scene.AddTemplate("PlayerJet", ConstruirJugador);

    // The pool is built from a template, so its bullets all share the look and the Bala component
    // set in ConstruirBala.
    juego->PoolBalas = Comun::CrearPool("PoolBalas", scene.AddTemplate("Bala", ConstruirBala), 10);
}
