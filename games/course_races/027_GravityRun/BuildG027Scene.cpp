/*
 * Assembles the gravity race: camera and controls, starry background, track, runner template,
 * start markers, countdown panel and clock. The builder functions create the objects, and
 * BuildG027Scene stores what the controller needs in its fields. Nothing runs the race here;
 * G027_GravityRun later places the runners, colours the markers and shows the panels. It finds
 * several parts by child index or by row formula, so the order of children and the row spacing are
 * shared with it.
 */
#include "games/course_races/027_GravityRun/BuildG027Scene.h"

#include <memory>

#include "framework/controls/ControlBotones.h"
#include "games/common/BGScroll.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/course_races/027_GravityRun/G027_GravityRun.h"
#include "games/course_races/027_GravityRun/PiezasG027.h"
#include "games/course_races/027_GravityRun/PlayerGravity.h"
#include "games/course_races/027_GravityRun/PlayerSuelo.h"
#include "games/course_races/027_GravityRun/TramosG027.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace N027_GravityRun {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;
using P = PiezasG027;

namespace {
const Color kCielo = Color::FromBytes(22, 24, 58);
// Beyond the band, where a runner falls off.
const Color kVacio = Color::FromBytes(8, 8, 20);
// The view shows the band with room above and below it for the seat buttons: the whole band, ceiling
// and floor strips included, lies between the top and the bottom row of seats.
constexpr float kTamanoVista = 12.f;
// Sets the drawn body, the collision box and the place of the foot sensor together, so a change
// here keeps the three in step.
constexpr Vector2 kTamanoCuerpo{0.7f, 0.8f};

engine::ClipSynth::Samples SonidoSprint() {
    return engine::ClipSynth::Sweep(300, 1200, 0.25f, engine::Waveform::Square, 0.25f);
}

// Six robot looks, each a body colour with a two-frame running bob.
std::shared_ptr<engine::AnimatorController> ControladorRobot() {
    static const Color cuerpos[6] = {Color::FromBytes(200, 206, 216), Color::FromBytes(255, 196, 120),
                                     Color::FromBytes(160, 220, 255), Color::FromBytes(200, 255, 170),
                                     Color::FromBytes(255, 170, 210), Color::FromBytes(230, 200, 255)};
    // One state per look, named by PlayerGravity::NombreAspecto because the controller plays a
    // look by that same name when a player continues. The second frame is slightly wider and
    // lower, 0.728 by 0.768 against 0.7 by 0.8, which makes the bob.
    auto controlador = std::make_shared<engine::AnimatorController>();
    for (int k = 0; k < 6; ++k) {
        engine::AnimatorState& estado = controlador->AddState(PlayerGravity::NombreAspecto(k), 0.3f, true);
        estado.SetSpriteSequence({Sprite::RoundedRectangle(kTamanoCuerpo, 0.18f, cuerpos[k]),
                                  Sprite::RoundedRectangle({kTamanoCuerpo.x * 1.04f, kTamanoCuerpo.y * 0.96f}, 0.18f,
                                                           cuerpos[k])});
    }
    return controlador;
}

// Fills the root of a runner from the template. The root carries the solid body and the behaviour;
// the face, trail and foot sensor are children and so travel with it. PrepararJugador later raises
// the order of a human's renderers by one amount, which keeps the face above the body.
void ConstruirRobot(GameObject& raiz, const std::shared_ptr<engine::AnimatorController>& controlador) {
    raiz.tag = PlayerGravity::kTag;
    raiz.layer = P::Capa(P::kCapaJugadores);
    Comun::Dibujo(raiz, Sprite::RoundedRectangle(kTamanoCuerpo, 0.18f, Color::white()), P::kOrdenJugadores);
    Comun::Dibujo(P::Hijo(raiz, "Cara", {0, 0.05f}), Sprite::Emoji("🤖", 0.62f), P::kOrdenJugadores, 1);

    GameObject& estela = P::Hijo(raiz, "Estela", {-0.2f, 0});
    auto* trail = estela.AddComponent<engine::TrailRenderer>();
    // Each point of the trail lasts 0.6 seconds, so its length follows the speed: about 6 units at
    // 10 units a second.
    trail->time = 0.6f;
    trail->startWidth = 0.45f;
    trail->endWidth = 0.05f;
    trail->sortingLayerName = P::kOrdenPads;

    // The sensor is centred on the body's lower edge, y -0.4, and is 0.12 high, so it reaches 0.06
    // below the feet. At 0.42 wide it stays inside the body's 0.7, so a wall at the runner's side
    // does not count as ground.
    GameObject& sensor = P::Hijo(raiz, "PlayerSuelo", {0, -kTamanoCuerpo.y * 0.5f});
    sensor.layer = P::Capa(P::kCapaSensor);
    auto* pie = sensor.AddComponent<engine::BoxCollider2D>();
    pie->SetSize({kTamanoCuerpo.x * 0.6f, 0.12f});
    // A trigger reports contact without holding the runner up; the box on the root does that.
    pie->SetIsTrigger(true);
    sensor.AddComponent<PlayerSuelo>();

    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(3.f);
    // Without this a knock against a corner could tip the body over and swing the foot sensor away
    // from the ground.
    rb->SetFreezeRotation(true);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize(kTamanoCuerpo);
    caja->SetSharedMaterial({0.f, 0.f});
    raiz.AddComponent<engine::Animator>()->controller = controlador;
    raiz.AddComponent<PlayerGravity>();
}

// A starry strip the height of the band and wider than the view; the loop makes its twin.
void ConstruirFondo() {
    GameObject* fondo = GameObject::Create("Fondo");
    // All the pictures hang from this one strip, so they move and repeat with it. They lie well
    // inside its half width of 24 and half height of 5, the farthest star being at x -16, so none
    // sticks out over the seam with the twin.
    GameObject* cielo = GameObject::Create("Cielo", &fondo->transform());
    Comun::Dibujo(*cielo, Sprite::Shape(engine::ShapeKind::Rectangle, {48, 10}, kCielo), P::kOrdenFondo);
    const Vector2 estrellas[] = {{-16, 1.5f}, {-12, 2.5f}, {-8, -1.5f}, {-3, 3.1f}, {1, -2.6f},
                                 {6, 1.2f}, {10, -0.5f}, {12.5f, 2.9f}, {15.5f, -2.2f}};
    for (Vector2 e : estrellas) P::Adorno(*cielo, "✨", 0.45f, e, P::kOrdenFondo, 1);
    P::Adorno(*cielo, "🪐", 1.6f, {-5.5f, 0.6f}, P::kOrdenFondo, 1);
    P::Adorno(*cielo, "🌙", 1.1f, {8.5f, 2.2f}, P::kOrdenFondo, 1);
    fondo->AddComponent<Comun::BGScroll>();
}

// The start markers: one coloured dot per row of runners.
GameObject* ConstruirMarcas() {
    GameObject* columna = GameObject::Create("ContadorInicial");
    for (int k = 0; k < 6; ++k) {
        // The child index is the row: ColocarJugadores uses the same formula for the runners and
        // GetChild(fila) for the marker to colour, so both must change together. Row 0 is at y
        // -3.5 and row 5 at 2.5.
        GameObject& marca = P::Hijo(*columna, "Marca" + std::to_string(k), {0, 1.2f * float(k) - 3.5f});
        // White, so that the runner's colour set on the renderer shows unaltered.
        Comun::Dibujo(marca, Sprite::Shape(engine::ShapeKind::Triangle, {0.5f, 0.5f}, Color::white()), P::kOrdenMarcas);
        marca.transform().SetLocalEulerAngles({0, 0, -90});
    }
    // Hidden until CuentaAtras shows the column, and then only as many markers as there are
    // runners.
    columna->SetActive(false);
    return columna;
}

engine::Text* Texto(engine::Transform& padre, const std::string& nombre, Vector2 ancla, Vector2 posicion, Vector2 tamano,
                    float letra) {
    engine::RectTransform* rect = engine::RectTransform::Create(nombre, &padre);
    // Equal anchors pin the text to one point of its parent, so sizeDelta is its real size and
    // does not stretch with the parent.
    rect->anchorMin = rect->anchorMax = ancla;
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = posicion;
    rect->sizeDelta = tamano;
    auto* texto = rect->gameObject().AddComponent<engine::Text>();
    texto->fontSize = letra;
    texto->alignment = engine::TextAlign::MiddleCenter;
    texto->color = Color::white();
    // The text must not catch touches meant for the controls under it.
    texto->raycastTarget = false;
    return texto;
}

// The countdown panel: child 0 carries the number.
GameObject* ConstruirPanelContador(engine::Transform& lienzo) {
    engine::RectTransform* panel = engine::RectTransform::Create("PanelContador", &lienzo);
    panel->anchorMin = panel->anchorMax = {0.5f, 0.5f};
    panel->sizeDelta = {320, 320};
    auto* fondo = panel->gameObject().AddComponent<engine::Image>();
    fondo->sprite = Sprite::Shape(engine::ShapeKind::Circle, {1, 1}, Color(0, 0, 0, 0.45f));
    fondo->raycastTarget = false;
    // CuentaAtras takes the text from GetChild(0); with another child ahead of this one it would
    // find no text and the number would stay at 3.
    Texto(panel->transform(), "Cuenta", {0.5f, 0.5f}, {0, 0}, {320, 320}, 200)->text = "3";
    panel->gameObject().SetActive(false);
    return &panel->gameObject();
}

// The remaining seconds, top centre; its parent is the timer display.
engine::Text* ConstruirReloj(engine::Transform& lienzo) {
    engine::RectTransform* reloj = engine::RectTransform::Create("Reloj", &lienzo);
    reloj->anchorMin = reloj->anchorMax = {0.5f, 1};
    reloj->anchoredPosition = {0, -70};
    reloj->sizeDelta = {260, 100};
    auto* fondo = reloj->gameObject().AddComponent<engine::Image>();
    fondo->sprite = Sprite::RoundedRectangle({1, 1}, 0.3f, Color(0, 0, 0, 0.5f));
    fondo->raycastTarget = false;
    engine::RectTransform* icono = engine::RectTransform::Create("Icono", &reloj->transform());
    icono->anchorMin = icono->anchorMax = {0.5f, 0.5f};
    icono->anchoredPosition = {-70, 0};
    icono->sizeDelta = {70, 70};
    auto* dibujo = icono->gameObject().AddComponent<engine::Image>();
    dibujo->sprite = Sprite::Emoji("⏱️", 1.f);
    dibujo->raycastTarget = false;
    // Centred 40 to the right to leave room for the icon: the box runs from -30 to 110, inside the
    // clock's half width of 130.
    engine::Text* segundos = Texto(reloj->transform(), "Segundero", {0.5f, 0.5f}, {40, 0}, {140, 90}, 70);
    reloj->gameObject().SetActive(false);
    return segundos;
}
}  // namespace

}  // namespace N027_GravityRun

void BuildG027Scene(engine::Scene& scene) {
    using namespace N027_GravityRun;
    // Comes first because the camera, the buttons and the canvas used below are taken from its
    // result.
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .tamanoCamara = kTamanoVista,
        .fondo = kVacio,
        .sonidos = {{"G027_Sprint", SonidoSprint}},
    });

    GameObject* controladorGO = GameObject::Create("G027_GravityRun");
    auto* juego = controladorGO->AddComponent<G027_GravityRun>();
    auto* fuente = controladorGO->AddComponent<engine::AudioSource>();
    // The sprint sound must wait for a call instead of sounding as the scene loads.
    fuente->playOnAwake = false;
    fuente->clip = engine::AudioClip::Synth("G027_Sprint");

    juego->cameraMain = base.camara;
    ConstruirFondo();

    GameObject* tramos = GameObject::Create("Tramos");
    // Has to be the first child of Tramos: AlEmpezar takes GetChild(0) and shifts it so that its
    // left edge meets the view's.
    TramosG027::ConstruirInicio(*GameObject::Create("Tramo00", &tramos->transform()));
    juego->cadena.tramosGO = tramos;
    juego->cadena.listaTramos = TramosG027::Plantillas(scene);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    auto controlador = ControladorRobot();
    // The lambda holds its own shared pointer, so the animations outlive this function, and the
    // runners built from the template share one set.
    juego->prefabJugador =
        scene.AddTemplate("PlayerGravity", [controlador](GameObject& raiz) { ConstruirRobot(raiz, controlador); });
    juego->contadorInicialGO = ConstruirMarcas();

    juego->controlBotones = base.botones;
    // The function returns the seconds text, not the clock around it, so whoever shows or hides
    // the clock has to go through the text's parent.
    juego->textosCuentaAtras[0] = ConstruirReloj(base.lienzo->transform());
    juego->panelContadorGO = ConstruirPanelContador(base.lienzo->transform());
}
