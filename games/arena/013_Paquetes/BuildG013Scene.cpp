#include "games/arena/013_Paquetes/BuildG013Scene.h"

#include <string>

#include "games/arena/013_Paquetes/G013_Paquetes.h"
#include "games/arena/013_Paquetes/JugadorPaquetes.h"
#include "games/arena/013_Paquetes/Paquete.h"
#include "games/arena/013_Paquetes/Recogida.h"
#include "games/arena/013_Paquetes/Vehiculo.h"
#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace N013_Paquetes {
namespace {
using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

// The view is 16 units high: the field (rows within 4 of the middle) runs across its middle and
// the seats sit above and below it.
constexpr float kTamanoCamara = 8.f;
// Where the figures start and their zones stand (left of the road), and the parcel slots (right).
constexpr float kXSalida = -7.45f;
constexpr float kXRecogida = -8.2f;
constexpr float kXHuecos = 7.45f;
constexpr int kHuecos = 6;
constexpr float kRadioFigura = 0.28f;
// The middle seats' sticks move along their edge off the road, into the verge on either side of it.
constexpr float kAnclaMandoMedio = 0.331f;

const Color kCesped = Color::FromBytes(96, 160, 80);
const Color kAsfalto = Color::FromBytes(62, 64, 72);

void ConstruirJugador(GameObject& raiz) {
    raiz.tag = G013_Paquetes::kTagJugador;
    raiz.layer = engine::Layers::NameToLayer(G013_Paquetes::kCapaFiguras);
    raiz.transform().SetPosition({kXSalida, 0, 0});
    Comun::ConstruirFiguraRedonda(raiz, {.radio = kRadioFigura, .cara = "\xF0\x9F\x9A\xB6", .tamanoCara = 0.42f});
    auto* sonido = raiz.AddComponent<engine::AudioSource>();
    sonido->playOnAwake = false;
    sonido->clip = engine::AudioClip::Synth("G013_Entrega");
    auto* jugador = raiz.AddComponent<JugadorPaquetes>();
    // A person's push and top speed, close to a bot's.
    jugador->aceleracionOriginal = 450;
    jugador->maxVelocidadOriginal = 4.5f;
    jugador->velRotacionOriginal = 0.3f;
}

void ConstruirRecogida(GameObject& raiz) {
    raiz.tag = G013_Paquetes::kTagRecogida;
    raiz.transform().SetPosition({kXRecogida, 0, 0});
    Dibujo(raiz, Sprite::RoundedRectangle({0.6f, 0.8f}, 0.12f), "Default", 0);
    Dibujo(Hijo(raiz, "Casa"), Sprite::Emoji("\xF0\x9F\x8F\xA0", 0.5f), "Default", 1);
    raiz.AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.8f});
    raiz.AddComponent<Recogida>();
}

void ConstruirPaquete(GameObject& raiz) {
    raiz.tag = G013_Paquetes::kTagPaquete;
    Dibujo(raiz, Sprite::RoundedRectangle({0.5f, 0.5f}, 0.1f), "Frente", 4);
    Dibujo(Hijo(raiz, "Caja"), Sprite::Emoji("\xF0\x9F\x93\xA6", 0.4f), "Frente", 5);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize({0.5f, 0.5f});
    caja->SetIsTrigger(true);
    raiz.AddComponent<Paquete>();
}

void ConstruirVehiculo(GameObject& raiz) {
    raiz.tag = G013_Paquetes::kTagVehiculo;
    Dibujo(raiz, Sprite{}, "Default", 2);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The windscreen at the front (the picture's top) shows which way it drives.
    Dibujo(Hijo(raiz, "Frente", {0, 0.35f}), Sprite::RoundedRectangle({0.48f, 0.24f}, 0.08f, Color::FromBytes(40, 60, 90)),
           "Default", 3);
    raiz.AddComponent<Vehiculo>();
}

// Grass, the road with its lane marks and the rails of the middle lane.
void ConstruirFondo() {
    GameObject* fondo = GameObject::Create("Fondo");
    Dibujo(Hijo(*fondo, "Asfalto"), Sprite::Shape(engine::ShapeKind::Rectangle, {5.f, 2 * kTamanoCamara}, kAsfalto),
           "Fondo-3");
    for (float x : {-1.5f, 1.5f})
        for (float y = -kTamanoCamara; y < kTamanoCamara; y += 1.5f)
            Dibujo(Hijo(*fondo, "Raya", {x, y}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.08f, 0.7f},
                                                               Color::FromBytes(235, 235, 235)),
                   "Fondo-2");
    for (float y = -kTamanoCamara; y < kTamanoCamara; y += 0.5f)
        Dibujo(Hijo(*fondo, "Traviesa", {0, y}),
               Sprite::Shape(engine::ShapeKind::Rectangle, {0.9f, 0.14f}, Color::FromBytes(120, 86, 60)), "Fondo-2");
    for (float x : {-0.3f, 0.3f})
        Dibujo(Hijo(*fondo, "Rail", {x, 0}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.07f, 2 * kTamanoCamara},
                                                           Color::FromBytes(170, 170, 180)),
               "Fondo-1");
    // The verges by the zones and by the slots.
    for (float x : {kXRecogida + 0.4f, kXHuecos})
        Dibujo(Hijo(*fondo, "Acera", {x, 0}),
               Sprite::RoundedRectangle({1.7f, 8.6f}, 0.3f, Color::FromBytes(200, 190, 160, 120)), "Fondo-3");
}

std::vector<Comun::Sonido> Sonidos() {
    return {{"G013_Entrega", [] {
                 return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(520, 1040, 0.18f), 8);
             }}};
}

}  // namespace
}  // namespace N013_Paquetes

void BuildG013Scene(engine::Scene& scene) {
    using namespace N013_Paquetes;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {.controles = Comun::Controles::Joysticks,
                                                                   .tamanoCamara = kTamanoCamara,
                                                                   .fondo = kCesped,
                                                                   .sonidos = Sonidos(),
                                                                   .marcadores = true});
    // The bottom one to the zones' side, the top one to the slots' side.
    Comun::ApartarMandosMedios(*base.joysticks, kAnclaMandoMedio);
    ConstruirFondo();

    auto* juego = GameObject::Create("G013_Paquetes")->AddComponent<G013_Paquetes>();
    juego->controlJoystick = base.joysticks;
    juego->marcadores = base.marcadores;
    // The clocks sit beyond the middle seats' scoreboards, clear of the moved sticks.
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform(), 400);
    juego->prefabJugador = scene.AddTemplate("JugadorPaquetes", ConstruirJugador);
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->recogida = scene.AddTemplate("Recogida", ConstruirRecogida);
    juego->recogidasGO = GameObject::Create("Recogidas");
    juego->paquete = scene.AddTemplate("Paquete", ConstruirPaquete);
    juego->vehiculo = scene.AddTemplate("Vehiculo", ConstruirVehiculo);
    juego->vehiculosGO = GameObject::Create("Vehiculos");
    GameObject* huecos = GameObject::Create("Paquetes");
    for (int k = 0; k < kHuecos; ++k) Hijo(*huecos, "Hueco" + std::to_string(k), {kXHuecos, float(k)});
    juego->paquetesGO = huecos;
    for (Color c : {Color::FromBytes(230, 60, 50), Color::FromBytes(40, 120, 230), Color::FromBytes(250, 200, 40),
                    Color::FromBytes(240, 240, 240), Color::FromBytes(150, 80, 200)})
        juego->vehiculos.push_back(Sprite::RoundedRectangle({0.62f, 1.2f}, 0.18f, c));
    juego->tren = Sprite::RoundedRectangle({0.7f, 6.f}, 0.15f, Color::FromBytes(60, 130, 140));
    GameObject* panel = nullptr;
    juego->textCajas = Comun::CrearContadorSuperior(base.lienzo->transform(), "PanelCajas", "\xF0\x9F\x93\xA6", panel);
    juego->panelCajas = panel;
}
