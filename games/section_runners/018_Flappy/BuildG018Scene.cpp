#include "games/section_runners/018_Flappy/BuildG018Scene.h"

#include <memory>
#include <string>

#include "framework/controls/ControlBotones.h"
#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/section_runners/018_Flappy/BGScrollCamaraFija.h"
#include "games/section_runners/018_Flappy/G018_Flappy.h"
#include "games/section_runners/018_Flappy/JugadorFlappy.h"
#include "games/section_runners/018_Flappy/Suelo.h"
#include "games/section_runners/018_Flappy/Tuberia.h"
#include "games/section_runners/018_Flappy/Tubos.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace N018_Flappy {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
// The view holds the flying band (between the grounds) clear of the seat buttons above and below it.
constexpr float kTamanoVista = 8;
// Surface height of the grounds; the gaps stay within ±3.5.
constexpr float kSuelo = 3.75f;
// The players' template stands well right of the pause button: the row runs from 9 to 13 units inside
// the left edge, just short of the middle (and of the middle seats), so the first pair, entering at
// its steady speed, reaches it in under 9 s instead of a dead first quarter of a level.
constexpr float kColumna = 8;
// A slim flapper and slim pipes: the narrowest gap leaves the bot room for its flap and its sink, and
// a pair is crossed quickly enough to reach the next gap's height between pairs.
constexpr float kRadio = 0.35f;
constexpr float kAnchoTubo = 0.7f;
constexpr float kLargoTubo = 12;

const Color kCielo = Color::FromBytes(120, 200, 240);
const Color kVerdeTubo = Color::FromBytes(84, 190, 62);
const Color kVerdeOscuro = Color::FromBytes(46, 128, 38);
const Color kTierra = Color::FromBytes(205, 160, 96);
const Color kHierba = Color::FromBytes(104, 196, 70);

engine::ClipSynth::Samples Golpe() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.25f, 0.5f, 0.4f, 18), 14);
}

using Comun::Dibujo;
using Comun::Hijo;

Sprite Cuerpo(Vector2 tamano, Color color = Color::white()) {
    return Sprite::Shape(engine::ShapeKind::Circle, tamano, color);
}

// Flying: the body squashes with each wing beat. Dying: a darker body shrinking a little.
std::shared_ptr<engine::AnimatorController> ControladorPajaro() {
    auto controlador = std::make_shared<engine::AnimatorController>();
    const float d = 2 * kRadio;
    engine::AnimatorState& volar = controlador->AddState("Volar", 0.3f, true);
    volar.SetSpriteSequence({Cuerpo({d, d}), Cuerpo({d * 1.06f, d * 0.94f})});
    engine::AnimatorState& morir = controlador->AddState("Morir", 0.4f, false);
    morir.SetSpriteSequence({Cuerpo({d, d}, Color(0.55f, 0.55f, 0.55f)), Cuerpo({d * 0.9f, d * 0.9f}, Color(0.45f, 0.45f, 0.45f))});
    controlador->AddTrigger("morir");
    controlador->AddAnyStateTransition("Morir").When(engine::AnimatorCondition::Trigger("morir"));
    return controlador;
}

void ConstruirPajaro(GameObject& raiz, const std::shared_ptr<engine::AnimatorController>& controlador) {
    raiz.tag = JugadorFlappy::kTag;
    raiz.transform().SetLocalPosition({kColumna, 0, 0});
    Dibujo(raiz, Cuerpo({2 * kRadio, 2 * kRadio}), "Frente+1");
    GameObject& ala = Hijo(raiz, "Ala", {-0.12f, -0.06f});
    Dibujo(ala, Sprite::Shape(engine::ShapeKind::Circle, {0.36f, 0.22f}, Color(1, 1, 1, 0.85f)), "Frente+1", 1);
    GameObject& ojo = Hijo(raiz, "Ojo", {0.14f, 0.12f});
    Dibujo(ojo, Cuerpo({0.26f, 0.26f}), "Frente+1", 2);
    GameObject& pupila = Hijo(ojo, "Pupila", {0.05f, 0});
    Dibujo(pupila, Cuerpo({0.12f, 0.12f}, Color::black()), "Frente+1", 3);
    GameObject& pico = Hijo(raiz, "Pico", {0.38f, -0.04f});
    pico.transform().SetLocalEulerAngles({0, 0, -90});
    Dibujo(pico, Sprite::Shape(engine::ShapeKind::Triangle, {0.22f, 0.24f}, Color::FromBytes(255, 150, 30)), "Frente+1", 2);

    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetMass(G018_Flappy::kMasaJugador);
    rb->SetGravityScale(G018_Flappy::kGravedadJugador);
    // Each flapper keeps his place in the row: only up and down.
    rb->SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX | engine::RigidbodyConstraints2D::FreezeRotation);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(kRadio);
    circulo->SetSharedMaterial({0.f, 0.f});
    raiz.AddComponent<engine::Animator>()->controller = controlador;
    auto* sonido = raiz.AddComponent<engine::AudioSource>();
    sonido->playOnAwake = false;
    sonido->clip = engine::AudioClip::Synth("G018_Golpe");
    raiz.AddComponent<JugadorFlappy>();
}

// One pipe with its inner end at the pair's centre; `signo` -1 hangs it below, +1 stands it above.
void ConstruirTubo(GameObject& tubo, float signo) {
    Sprite cuerpo = Sprite::Shape(engine::ShapeKind::Rectangle, {kAnchoTubo, kLargoTubo}, kVerdeTubo);
    cuerpo.pivot = {0.5f, signo < 0 ? 1.f : 0.f};
    Dibujo(tubo, cuerpo, "Default");
    GameObject& brillo = Hijo(tubo, "Brillo", {-0.26f, signo * kLargoTubo / 2});
    Dibujo(brillo, Sprite::Shape(engine::ShapeKind::Rectangle, {0.16f, kLargoTubo}, Color::FromBytes(150, 230, 120)),
           "Default", 1);
    GameObject& boca = Hijo(tubo, "Boca", {0, signo * 0.22f});
    Dibujo(boca, Sprite::RoundedRectangle({kAnchoTubo + 0.3f, 0.44f}, 0.08f, kVerdeOscuro), "Default", 2);
    auto* caja = tubo.AddComponent<engine::BoxCollider2D>();
    caja->SetSize({kAnchoTubo, kLargoTubo});
    caja->SetOffset({0, signo * kLargoTubo / 2});
    caja->SetIsTrigger(true);
    tubo.AddComponent<Tubos>();
}

void ConstruirTuberia(GameObject& raiz) {
    ConstruirTubo(Hijo(raiz, "TuboAbajo", {0, 0}), -1);
    ConstruirTubo(Hijo(raiz, "TuboArriba", {0, 0}), 1);
    raiz.AddComponent<Tuberia>();
}

// A ground band from the surface out past the screen's edge; `signo` -1 the bottom one, +1 the top.
void ConstruirSuelo(const std::string& nombre, float signo) {
    GameObject* suelo = GameObject::Create(nombre);
    const float alto = kTamanoVista - kSuelo + 1;
    suelo->transform().SetPosition({0, signo * (kSuelo + alto / 2), 0});
    Dibujo(*suelo, Sprite::Shape(engine::ShapeKind::Rectangle, {40, alto}, kTierra), "Frente-2");
    GameObject& hierba = Hijo(*suelo, "Hierba", {0, -signo * (alto / 2 - 0.2f)});
    Dibujo(hierba, Sprite::Shape(engine::ShapeKind::Rectangle, {40, 0.4f}, kHierba), "Frente-2", 1);
    for (int k = 0; k < 14; ++k) {
        GameObject& piedra = Hijo(*suelo, "Piedra", {-19.f + 3.f * float(k), -signo * (alto / 2 - 1.1f - 0.5f * float(k % 3))});
        Dibujo(piedra, Sprite::Shape(engine::ShapeKind::Circle, {0.5f, 0.3f}, Color::FromBytes(180, 136, 80)), "Frente-2", 1);
    }
    auto* caja = suelo->AddComponent<engine::BoxCollider2D>();
    caja->SetSize({40, alto});
    suelo->AddComponent<Suelo>();
}

// The sky: one picture wider than the screen with clouds and far hills; its twin is made by the loop.
void ConstruirFondo() {
    GameObject* fondo = GameObject::Create("Fondo");
    GameObject& cielo = Hijo(*fondo, "Cielo", {0, 0});
    Dibujo(cielo, Sprite::Shape(engine::ShapeKind::Rectangle, {34, 2 * kTamanoVista}, kCielo), "Fondo-9");
    const float nubes[][3] = {{-14, 2.4f, 2.2f}, {-8, -1.2f, 1.6f}, {-2, 1.6f, 2.6f}, {4, -2.2f, 1.8f},
                              {9, 2.8f, 2.0f},   {14, 0.2f, 1.5f}};
    for (const auto& n : nubes) Dibujo(Hijo(cielo, "Nube", {n[0], n[1]}), Sprite::Emoji("☁️", n[2]), "Fondo-8");
    const float colinas[][3] = {{-12, 5, 2.2f}, {-4, 7, 3.f}, {5, 6, 2.f}, {13, 6, 2.6f}};
    for (const auto& c : colinas) {
        GameObject& colina = Hijo(cielo, "Colina", {c[0], -kSuelo + c[2] / 2 - 0.1f});
        Dibujo(colina, Sprite::Shape(engine::ShapeKind::Triangle, {c[1], c[2]}, Color::FromBytes(150, 214, 170)), "Fondo-7");
        GameObject& espejo = Hijo(cielo, "ColinaArriba", {c[0] + 3, kSuelo - c[2] / 2 + 0.1f});
        espejo.transform().SetLocalEulerAngles({0, 0, 180});
        Dibujo(espejo, Sprite::Shape(engine::ShapeKind::Triangle, {c[1], c[2]}, Color::FromBytes(150, 214, 170)), "Fondo-7");
    }
    auto* scroll = fondo->AddComponent<BGScrollCamaraFija>();
    scroll->velocidad = -0.4f;
    scroll->distanciaBorde = 1;
}

}  // namespace

}  // namespace N018_Flappy

void BuildG018Scene(engine::Scene& scene) {
    using namespace N018_Flappy;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .tamanoCamara = kTamanoVista,
        .fondo = kCielo,
        .sonidos = {{"G018_Golpe", Golpe}},
    });
    ConstruirFondo();
    ConstruirSuelo("SueloAbajo", -1);
    ConstruirSuelo("SueloArriba", 1);

    GameObject* controladorGO = GameObject::Create("G018_Flappy");
    auto* juego = controladorGO->AddComponent<G018_Flappy>();
    juego->controlBotones = base.botones;
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform());
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->tuberiasGO = GameObject::Create("Tuberias");
    auto controlador = ControladorPajaro();
    juego->prefabJugador =
        scene.AddTemplate("JugadorFlappy", [controlador](GameObject& raiz) { ConstruirPajaro(raiz, controlador); });
    juego->plantillaTuberia = scene.AddTemplate("Tuberia", ConstruirTuberia);
}
