/*
 * Builds the highway race scene in code. BuildG011Scene runs the common preamble first, because
 * the controller, counter and device objects made afterwards take its camera, buttons and canvas.
 * It then gives the controller its containers, templates and pictures. ConstruirJugador,
 * ConstruirBanda and ConstruirTransporte are handed to the scene as builders of template roots,
 * for players, lanes and vehicles. Sounds are tied to their sources, and networked objects to
 * their templates, by name, so those names must agree on both sides.
 */
#include "games/course_races/011_Autopista/BuildG011Scene.h"

#include <string>

#include <vector>

#include "framework/controls/ControlBotones.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/course_races/011_Autopista/Banda.h"
#include "games/course_races/011_Autopista/G011_Autopista.h"
#include "games/course_races/011_Autopista/G011_Device.h"
#include "games/course_races/011_Autopista/G011_Single.h"
#include "games/course_races/011_Autopista/G011_Wifi.h"
#include "games/course_races/011_Autopista/JugadorAutopista.h"
#include "games/course_races/011_Autopista/Transporte.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/net/NetworkIdentity.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace N011_Autopista {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Sprite;

// The players start on the last lane of the starting grass, so that the distance of a player is
// the number of his steps.
constexpr float kXSalida = 0.f;
constexpr const char* kOrdenBandas = "Fondo-5";
constexpr const char* kOrdenMarcas = "Fondo-4";
constexpr const char* kOrdenVehiculos = "Default";
constexpr const char* kOrdenJugadores = "Frente+1";

// Shared by the scene's background and the grass lanes, so grass shows no seam where the lanes
// end.
const Color kVerdeCesped = Color::FromBytes(104, 176, 72);

// The key that joins a sound registered in Sonidos to the clip its source asks for in
// BuildG011Scene; both must build it here.
std::string NombreMuerte(int k) { return "G011_Muerte" + std::to_string(k); }

// One death sound per player number, each a little lower than the one before.
std::vector<Comun::Sonido> Sonidos() {
    using engine::ClipSynth;
    std::vector<Comun::Sonido> sonidos;
    for (int k = 0; k < G011_Autopista::kMaxJugadores; ++k) {
        const float tono = 620.f - 50.f * float(k);
        // tono is captured by value because the recipe is stored and outlives the loop turn.
        // Player 0 sweeps from 620 to 186, player 1 from 570 to 171.
        sonidos.push_back({NombreMuerte(k), [tono] {
                               return ClipSynth::Decayed(
                                   ClipSynth::Sweep(tono, tono * 0.3f, 0.35f, engine::Waveform::Square, 0.3f), 6);
                           }});
    }
    return sonidos;
}

// The networked race clones the same templates on its clients, by name.
void Identidad(GameObject& raiz, const char* plantilla) {
    // Has to equal the name given to scene.AddTemplate for the same builder.
    raiz.AddComponent<engine::NetworkIdentity>()->templateName = plantilla;
}

void ConstruirJugador(GameObject& raiz) {
    Identidad(raiz, "JugadorAutopista");
    raiz.tag = JugadorAutopista::kTag;
    raiz.transform().SetPosition({kXSalida, 0, 0});
    Comun::Dibujo(raiz, Sprite(), kOrdenJugadores);
    // A dark rim, then the player's colour, under a chick that crosses the road.
    Comun::Dibujo(Comun::Hijo(raiz, "Borde"), Sprite::Shape(engine::ShapeKind::Circle, {0.74f, 0.74f}, Color::FromBytes(30, 30, 40)),
                  kOrdenJugadores, -1);
    Comun::Dibujo(Comun::Hijo(raiz, "Cara"), Sprite::Emoji("\xF0\x9F\x90\xA5", 0.5f), kOrdenJugadores, 1);

    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // Kinematic: moved by code, not pushed by forces or contacts.
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // At 0.56 across, the collision circle stays inside both step pictures, whose narrow side is
    // 0.58, so a contact does not come before the drawn player is reached.
    raiz.AddComponent<engine::CircleCollider2D>()->SetRadius(0.28f);

    auto* jugador = raiz.AddComponent<JugadorAutopista>();
    // Two step pictures, a little stretched one way and the other, so each lane change shows.
    jugador->spritesPasos = {Sprite::Shape(engine::ShapeKind::Circle, {0.66f, 0.58f}),
                             Sprite::Shape(engine::ShapeKind::Circle, {0.58f, 0.66f})};
}

void ConstruirBanda(GameObject& raiz) {
    Identidad(raiz, "Banda");
    // The picture stays empty because the lane type is not known yet; Banda::Start picks it from
    // juego->bandas.
    Comun::Dibujo(raiz, Sprite(), kOrdenBandas);
    raiz.AddComponent<Banda>();
}

void ConstruirTransporte(GameObject& raiz) {
    Identidad(raiz, "Transporte");
    raiz.layer = engine::Layers::NameToLayer(JugadorAutopista::kCapaVehiculos);
    Comun::Dibujo(raiz, Sprite(), kOrdenVehiculos);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The windscreen shows which way it drives.
    Comun::Dibujo(Comun::Hijo(raiz, "Frente"), Sprite::RoundedRectangle({0.6f, 0.28f}, 0.08f, Color::FromBytes(40, 60, 90)),
                  kOrdenVehiculos, 1);
    // Banda::CrearVehiculo looks for this component right after cloning and sets the car index,
    // speed and direction on it.
    raiz.AddComponent<Transporte>();
}

engine::Text* ConstruirContador(engine::Transform& lienzo, GameObject*& panelGO) {
    engine::RectTransform* panel = engine::RectTransform::Create("SingleMetros", &lienzo);
    // Equal anchors make sizeDelta the real size: the panel is 420 by 96 and hangs 20 below the
    // top edge. The text's anchors span the whole panel instead, so its zero sizeDelta means
    // filling it.
    panel->anchorMin = panel->anchorMax = {0.5f, 1};
    panel->pivot = {0.5f, 1};
    panel->anchoredPosition = {0, -20};
    panel->sizeDelta = {420, 96};
    auto* fondo = panel->gameObject().AddComponent<engine::Image>();
    fondo->sprite = Sprite::RoundedRectangle({1, 1}, 0.25f);
    fondo->color = Color(0, 0, 0, 0.5f);
    fondo->raycastTarget = false;
    engine::RectTransform* rect = engine::RectTransform::Create("Texto", &panel->transform());
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* texto = rect->gameObject().AddComponent<engine::Text>();
    texto->fontSize = 64;
    texto->alignment = engine::TextAlign::MiddleCenter;
    texto->color = Color::white();
    texto->raycastTarget = false;
    panelGO = &panel->gameObject();
    return texto;
}
}  // namespace
}  // namespace N011_Autopista

void BuildG011Scene(engine::Scene& scene) {
    using namespace N011_Autopista;
    // The view starts over the players, on the starting grass.
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {.controles = Comun::Controles::Botones,
                                                                   .fondo = kVerdeCesped,
                                                                   .posicionCamara = {kXSalida, 0, -10},
                                                                   .sonidos = Sonidos()});

    GameObject* controladorGO = GameObject::Create("G011_Autopista");
    auto* juego = controladorGO->AddComponent<G011_Autopista>();
    for (int k = 0; k < G011_Autopista::kMaxJugadores; ++k) {
        GameObject* sonido = GameObject::Create("Muerte" + std::to_string(k), &controladorGO->transform());
        auto* fuente = sonido->AddComponent<engine::AudioSource>();
        // Otherwise the death sounds would play as the scene starts.
        fuente->playOnAwake = false;
        fuente->clip = engine::AudioClip::Synth(NombreMuerte(k));
    }
    juego->cameraMain = base.camara;
    juego->controlBotones = base.botones;
    juego->bandasGO = GameObject::Create("Bandas");
    // Banda::CrearVehiculo makes nothing while this or plantillaTransporte is unset.
    juego->transportesGO = GameObject::Create("Transportes");
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("JugadorAutopista", ConstruirJugador);
    juego->plantillaBanda = scene.AddTemplate("Banda", ConstruirBanda);
    juego->plantillaTransporte = scene.AddTemplate("Transporte", ConstruirTransporte);

    // Banda::Start indexes this by tipoBanda, so the order must follow the lane type numbers. Each
    // strip is 1 wide, the width of a lane.
    juego->bandas = {{Sprite::Shape(engine::ShapeKind::Rectangle, {1, 12}, kVerdeCesped),
                     Sprite::Shape(engine::ShapeKind::Rectangle, {1, 12}, Color::FromBytes(70, 72, 80)),
                     Sprite::Shape(engine::ShapeKind::Rectangle, {1, 12}, Color::FromBytes(150, 128, 100))}};
    // Banda draws an index from 0 to the count less one, here 0 to 4, so colours can be added
    // freely; an empty list stops the cars.
    for (Color c : {Color::FromBytes(230, 60, 50), Color::FromBytes(40, 120, 230), Color::FromBytes(250, 200, 40),
                    Color::FromBytes(240, 240, 240), Color::FromBytes(150, 80, 200)})
        juego->coches.push_back(Sprite::RoundedRectangle({0.78f, 1.4f}, 0.2f, c));
    // Kept apart from coches: Banda marks a train with index -1.
    juego->tren = Sprite::RoundedRectangle({0.88f, 6.f}, 0.15f, Color::FromBytes(60, 130, 140));

    GameObject* panel = nullptr;
    juego->textMetros = ConstruirContador(base.lienzo->transform(), panel);
    juego->singleMetrosGO = panel;

    GameObject::Create("G011_Device")->AddComponent<G011_Device>()->controlBotones = base.botones;
    GameObject::Create("G011_Single")->AddComponent<G011_Single>();
    GameObject* wifiGO = GameObject::Create("G011_Wifi");
    // This object is part of the scene rather than cloned from a template, so it is identified by
    // a fixed id instead of a template name.
    wifiGO->AddComponent<engine::NetworkIdentity>()->sceneId = G011_Wifi::kSceneId;
    wifiGO->AddComponent<G011_Wifi>();
}
