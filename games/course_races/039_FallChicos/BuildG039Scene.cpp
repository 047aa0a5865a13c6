#include "games/course_races/039_FallChicos/BuildG039Scene.h"

#include <memory>

#include "framework/controls/ControlJoystick.h"
#include "games/common/BGScroll.h"
#include "games/common/PreambuloEscena.h"
#include "shell/menus/AgregarMenus.h"
#include "games/course_races/039_FallChicos/Camara.h"
#include "games/course_races/039_FallChicos/Cielo.h"
#include "games/course_races/039_FallChicos/G039_FallChicos.h"
#include "games/course_races/039_FallChicos/Nubes.h"
#include "games/course_races/039_FallChicos/PiezasTramo.h"
#include "games/course_races/039_FallChicos/PlayerFallChicos.h"
#include "games/course_races/039_FallChicos/PuntoControl.h"
#include "games/course_races/039_FallChicos/TramosG039.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace N039_FallChicos {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;
using P = PiezasTramo;

namespace {
const Color kAgua = Color::FromBytes(38, 120, 196);
// The view takes in the course with room above and below it: the rows of sticks lie mostly over the
// water, only their inner rims reach the course's edges, and the start grid sits between them.
constexpr float kTamanoVista = 8.f;

// The race's sounds; the kit makes them once per run.
std::vector<Comun::Sonido> Sonidos() {
    using engine::ClipSynth;
    return {
        {"G039_Caida", [] { return ClipSynth::Sweep(700, 140, 0.45f, engine::Waveform::Triangle, 0.4f); }},
        {"G039_Chapuzon",
         [] {
             return ClipSynth::Decayed(ClipSynth::Noise(0.35f, 0.35f, 0.7f, 39), 9);
         }},
        {"G039_Llegada",
         [] {
             ClipSynth::Samples muestras = ClipSynth::Tone(660, 0.09f);
             ClipSynth::Append(muestras, ClipSynth::Tone(880, 0.09f));
             ClipSynth::Append(muestras, ClipSynth::Tone(1320, 0.22f));
             return muestras;
         }},
        {"G039_Eliminado", [] { return ClipSynth::Sweep(320, 90, 0.6f, engine::Waveform::Square, 0.25f); }},
    };
}

Sprite Cuerpo(Vector2 tamano) { return Sprite::Shape(engine::ShapeKind::Circle, tamano, Color::white()); }

// Idle, running and the fall (shrinking into the water), which ends back at the checkpoint.
std::shared_ptr<engine::AnimatorController> ControladorJugador() {
    auto controlador = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState& parado = controlador->AddState("parado", 0.8f, true);
    parado.SetSpriteSequence({Cuerpo({1, 1}), Cuerpo({1.05f, 0.95f})});
    engine::AnimatorState& correr = controlador->AddState("correr", 0.3f, true);
    correr.SetSpriteSequence({Cuerpo({1.12f, 0.9f}), Cuerpo({0.92f, 1.08f})});
    engine::AnimatorState& caer = controlador->AddState("caer", 0.9f, false);
    caer.scales.AddKey(0, {PlayerFallChicos::kEscalaNormal, PlayerFallChicos::kEscalaNormal, 1});
    caer.scales.AddKey(1, {0.06f, 0.06f, 1});
    caer.AddEvent(1.f, &PlayerFallChicos::Resucitar, "Resucitar");
    caer.AddTransition("parado").WithExitTime(1.f);
    parado.AddTransition("correr").When(engine::AnimatorCondition::Greater("miVelocidad", 0.4f));
    correr.AddTransition("parado").When(engine::AnimatorCondition::Less("miVelocidad", 0.4f));
    controlador->AddAnyStateTransition("caer").When(engine::AnimatorCondition::Trigger("Morir"));
    return controlador;
}

void ConstruirJugador(GameObject& raiz, const std::shared_ptr<engine::AnimatorController>& controlador) {
    raiz.tag = PuntoControl::kTagJugador;
    raiz.layer = P::kCapaJugadores;
    raiz.transform().SetLocalScale({PlayerFallChicos::kEscalaNormal, PlayerFallChicos::kEscalaNormal, 1});

    auto* cuerpo = raiz.AddComponent<engine::SpriteRenderer>();
    cuerpo->sprite = Cuerpo({1, 1});
    cuerpo->sortingOrder = 10;
    // Eyes on the facing side (+x).
    for (float y : {0.2f, -0.2f}) {
        GameObject* ojo = GameObject::Create("Ojo", &raiz.transform());
        ojo->transform().SetLocalPosition({0.22f, y, 0});
        auto* blanco = ojo->AddComponent<engine::SpriteRenderer>();
        blanco->sprite = Sprite::Shape(engine::ShapeKind::Circle, {0.32f, 0.32f}, Color::white());
        blanco->sortingOrder = 11;
        GameObject* pupila = GameObject::Create("Pupila", &ojo->transform());
        pupila->transform().SetLocalPosition({0.06f, 0, 0});
        auto* negro = pupila->AddComponent<engine::SpriteRenderer>();
        negro->sprite = Sprite::Shape(engine::ShapeKind::Circle, {0.15f, 0.15f}, Color::black());
        negro->sortingOrder = 12;
    }

    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(1);
    rb->SetDrag(3);
    rb->SetFreezeRotation(true);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(0.5f);
    circulo->SetSharedMaterial({0.f, 0.3f});

    raiz.AddComponent<engine::Animator>()->controller = controlador;
    raiz.AddComponent<engine::AudioSource>()->playOnAwake = false;

    GameObject* etiqueta = GameObject::Create("Etiqueta", &raiz.transform());
    GameObject* texto = GameObject::Create("Texto", &etiqueta->transform());
    // Up and behind the runner (+x, the way he came), in the gap between the starting grid's rows and
    // columns, so it never sits on the runner of the next row.
    texto->transform().SetLocalPosition({PlayerFallChicos::kEtiquetaLocal.x, PlayerFallChicos::kEtiquetaLocal.y, 0});
    auto* lugar = texto->AddComponent<engine::TextMesh>();
    lugar->size = PlayerFallChicos::kTamanoEtiqueta;
    lugar->color = Color::FromBytes(20, 20, 30);
    lugar->sortingLayerName = P::kOrdenEtiquetas;

    auto* jugador = raiz.AddComponent<PlayerFallChicos>();
    jugador->posicionText = lugar;
    jugador->clipsAudio = {engine::AudioClip::Synth("G039_Caida"), engine::AudioClip::Synth("G039_Chapuzon")};
}

// The water under the course: one 32-wide tile with a few waves; the loop makes its twin.
void ConstruirFondo() {
    GameObject* fondo = GameObject::Create("Fondo");
    GameObject* agua = GameObject::Create("Agua", &fondo->transform());
    auto* azul = agua->AddComponent<engine::SpriteRenderer>();
    azul->sprite = Sprite::Shape(engine::ShapeKind::Rectangle, {32, 14}, kAgua);
    azul->sortingLayerName = P::kOrdenAgua;
    const Vector2 olas[] = {{-13, 4.2f}, {-6, -4.4f}, {-1, 3.9f}, {5, -4.1f}, {11, 4.4f}, {-10, -3.7f}, {8, 3.6f}};
    for (Vector2 ola : olas) {
        GameObject* marca = GameObject::Create("Ola", &agua->transform());
        marca->transform().SetLocalPosition({ola.x, ola.y, 0});
        auto* blanco = marca->AddComponent<engine::SpriteRenderer>();
        blanco->sprite = Sprite::RoundedRectangle({1.6f, 0.18f}, 0.5f, Color(1, 1, 1, 0.35f));
        blanco->sortingLayerName = P::kOrdenAgua;
        blanco->sortingOrder = 1;
    }
    AgregarFondoCarrera(*fondo);
}

// The view's own pieces, under the main camera: the log of its edges, the clouds and the sky.
void CompletarCamara(engine::Camera* camara) {
    GameObject* go = &camara->gameObject();
    go->AddComponent<Camara>();

    AgregarNubes(go->transform());

    // The sky area over the course (it has no effect on play).
    GameObject* cielo = GameObject::Create("Cielo", &go->transform());
    cielo->transform().SetLocalPosition({0, 7, 10});
    cielo->AddComponent<engine::BoxCollider2D>()->SetSize({20, 4});
    cielo->AddComponent<Cielo>();
}

engine::Text* ConstruirCartel(engine::Transform& lienzo) {
    engine::RectTransform* rect = engine::RectTransform::Create("MensajePosicion", &lienzo);
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -24};
    rect->sizeDelta = {900, 70};
    auto* texto = rect->gameObject().AddComponent<engine::Text>();
    texto->fontSize = 54;
    texto->alignment = engine::TextAlign::MiddleCenter;
    texto->color = Color::white();
    texto->raycastTarget = false;
    return texto;
}
}  // namespace

void DespejarCarrilDelLider(shell::MenuJuegos& menu, ControlJoystick& mandos) {
    shell::ColocarBotonPausa(menu, {1, 0.5f});
    for (engine::Transform* asiento : mandos.transform().children()) {
        auto* rect = asiento->gameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        if (rect->anchorMin.x == 0.f) rect->anchoredPosition.x = kMargenMandosIzquierda;
        if (rect->anchorMin.y == 1.f) rect->anchoredPosition.y += kMandosFueraDeLaPista;
        if (rect->anchorMin.y == 0.f) rect->anchoredPosition.y -= kMandosFueraDeLaPista;
    }
}

Nubes& AgregarNubes(engine::Transform& camara) {
    // The layer lies turned a quarter, so its clouds' own x runs along world y: they drift down the
    // view and wrap back above it. Only each cloud's picture is turned back upright, so the axis a
    // cloud moves on stays the one its wrap reads.
    GameObject* nubes = GameObject::Create("Nubes", &camara);
    nubes->transform().SetLocalPosition({0, 0, 10});
    nubes->transform().SetLocalEulerAngles({0, 0, 90});
    auto* capa = nubes->AddComponent<Nubes>();
    capa->velocidad = 0.6f;
    capa->sentido = -1;
    // Layer-local (x, y) is world (-y, x) from the camera: both start inside the view.
    const Vector2 nubesPos[2] = {{2, 4}, {-3, -5}};
    for (Vector2 p : nubesPos) {
        GameObject* nube = GameObject::Create("Nube", &nubes->transform());
        nube->transform().SetLocalPosition({p.x, p.y, 0});
        GameObject* imagen = GameObject::Create("Dibujo", &nube->transform());
        imagen->transform().SetLocalEulerAngles({0, 0, -90});
        auto* dibujo = imagen->AddComponent<engine::SpriteRenderer>();
        dibujo->sprite = Sprite::Emoji("☁️", 3.f);
        dibujo->color = Color(1, 1, 1, 0.55f);
        dibujo->sortingLayerName = P::kOrdenNubes;
    }
    return *capa;
}

Comun::BGScroll& AgregarFondoCarrera(GameObject& fondo) {
    auto* scroll = fondo.AddComponent<Comun::BGScroll>();
    scroll->sentido = Comun::SentidoCadena::HaciaMenosX;
    scroll->anchoFijo = 32;
    // The view's right edge as the controller keeps it.
    scroll->borde = []() -> std::optional<float> {
        if (const G039_FallChicos* juego = G039_FallChicos::instance.Get()) return juego->bordeDerechoCamara;
        return std::nullopt;
    };
    return *scroll;
}

engine::TemplateRef PlantillaJugador(engine::Scene& escena) {
    Comun::RegistrarSonidos(Sonidos());
    auto controlador = ControladorJugador();
    return escena.AddTemplate("PlayerFallChicos",
                              [controlador](GameObject& raiz) { ConstruirJugador(raiz, controlador); });
}

}  // namespace N039_FallChicos

void BuildG039Scene(engine::Scene& scene) {
    using namespace N039_FallChicos;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(
        scene, {.controles = Comun::Controles::Joysticks, .tamanoCamara = kTamanoVista, .fondo = kAgua, .sonidos = Sonidos()});

    // The controller first: the start section's waypoints register with it as they are made.
    GameObject* controladorGO = GameObject::Create("G039_FallChicos");
    auto* juego = controladorGO->AddComponent<G039_FallChicos>();
    controladorGO->AddComponent<engine::AudioSource>()->playOnAwake = false;
    juego->clipsAudio = {engine::AudioClip::Synth("G039_Llegada"), engine::AudioClip::Synth("G039_Eliminado")};

    juego->cameraMain = base.camara;
    CompletarCamara(base.camara);
    ConstruirFondo();

    GameObject* tramos = GameObject::Create("Tramos");
    GameObject* inicio = GameObject::Create("TramoInicio", &tramos->transform());
    TramosG039::ConstruirInicio(*inicio);
    juego->cadena.tramosGO = tramos;
    juego->jugadoresGO = GameObject::Create("Jugadores");

    juego->listaTramos = TramosG039::Plantillas(scene);
    juego->tramoFinalGO = TramosG039::PlantillaFinal(scene);
    juego->prefabJugador = PlantillaJugador(scene);

    juego->controlJoystick = base.joysticks;
    DespejarCarrilDelLider(*base.menu, *base.joysticks);
    juego->textMensajePosicion = ConstruirCartel(base.lienzo->transform());
    juego->mensajePosicionGO = &juego->textMensajePosicion->gameObject();
}
