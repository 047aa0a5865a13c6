#include "games/section_runners/044_SaltarPlataformas/BuildG044Scene.h"

#include <memory>
#include <optional>
#include <string>

#include "games/common/BGScroll.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/section_runners/044_SaltarPlataformas/Enemigo.h"
#include "games/section_runners/044_SaltarPlataformas/G044_SaltarPlataformas.h"
#include "games/section_runners/044_SaltarPlataformas/Plataforma.h"
#include "games/section_runners/044_SaltarPlataformas/PlayerSaltar.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Layers.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/menus/AgregarMenus.h"

namespace N044_SaltarPlataformas {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;
using G = G044_SaltarPlataformas;

namespace {
// The view holds the band the platforms slide in (|y| up to 5) with the walls beside it, under the
// seat buttons.
constexpr float kTamanoVista = 7;
// The walls start where a wrapping platform begins to leave, so its jump to the other end is hidden.
constexpr float kPared = 4.4f;
constexpr Vector2 kTamanoPlataforma{0.3f, 1.2f};

const Color kCielo = Color::FromBytes(40, 46, 92);

int Capa(const char* nombre) { return engine::Layers::NameToLayer(nombre); }

using Comun::Dibujo;
using Comun::Hijo;

// The climber: his face turned so that its top points up the climb (-x), a ring in his colour.
void ConstruirJugador(GameObject& raiz) {
    raiz.tag = PlayerSaltar::kTag;
    raiz.layer = Capa(G::kCapaJugadores);
    raiz.transform().SetLocalEulerAngles({0, 0, 90});
    GameObject& anillo = Hijo(raiz, "Color", {0, 0});
    Dibujo(anillo, Sprite::Shape(engine::ShapeKind::Circle, {0.9f, 0.9f}), "Frente+1");
    Dibujo(raiz, Sprite::Emoji("🐸", 0.72f), "Frente+1", 1);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetMass(1.1f);
    rb->SetGravityScale(2);
    rb->SetFreezeRotation(true);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(PlayerSaltar::kMedio);
    circulo->SetSharedMaterial({0.f, 0.f});
    auto* sonido = raiz.AddComponent<engine::AudioSource>();
    sonido->playOnAwake = false;
    sonido->clip = engine::AudioClip::Synth("G044_Salto");
    raiz.AddComponent<PlayerSaltar>();
}

void ConstruirPlataforma(GameObject& raiz) {
    raiz.layer = Capa(G::kCapaPlataformas);
    Dibujo(raiz, Sprite::RoundedRectangle(kTamanoPlataforma, 0.1f), "Default");
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize(kTamanoPlataforma);
    caja->SetSharedMaterial({0.f, 0.f});
    raiz.AddComponent<Plataforma>();
}

// The enemy's own x is the world's +y; two looks.
void ConstruirEnemigo(GameObject& raiz, const std::shared_ptr<engine::AnimatorController>& controlador) {
    raiz.layer = Capa(G::kCapaEnemigos);
    raiz.transform().SetLocalEulerAngles({0, 0, 90});
    Dibujo(raiz, Sprite::Emoji("🐝", 0.9f), "Frente+2");
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(0.38f);
    raiz.AddComponent<engine::Animator>()->controller = controlador;
    raiz.AddComponent<Enemigo>();
}

std::shared_ptr<engine::AnimatorController> ControladorEnemigo() {
    auto controlador = std::make_shared<engine::AnimatorController>();
    controlador->AddState("enemigo1", 1.f, true).SetSpriteSequence({Sprite::Emoji("🐝", 0.9f)});
    controlador->AddState("enemigo2", 1.f, true).SetSpriteSequence({Sprite::Emoji("🦇", 0.9f)});
    return controlador;
}

// Walls along both ends of the band, carried by the camera so they stay in view.
void ConstruirParedes(engine::Camera& camara) {
    for (float signo : {-1.f, 1.f}) {
        GameObject& pared = Hijo(camara.gameObject(), signo < 0 ? "ParedAbajo" : "ParedArriba", {0, 0});
        const float alto = kTamanoVista - kPared + 1;
        pared.transform().SetLocalPosition({0, signo * (kPared + alto / 2), 10});
        Dibujo(pared, Sprite::Shape(engine::ShapeKind::Rectangle, {60, alto}, Color::FromBytes(24, 20, 44, 120)), "Frente+3");
        GameObject& borde = Hijo(pared, "Borde", {0, -signo * alto / 2});
        Dibujo(borde, Sprite::Shape(engine::ShapeKind::Rectangle, {60, 0.12f}, Color::FromBytes(120, 110, 200)), "Frente+3", 1);
    }
}

// A starry tile wider than the view; the loop makes its twin toward -x.
void ConstruirFondo() {
    GameObject* fondo = GameObject::Create("Fondo");
    GameObject& cielo = Hijo(*fondo, "Cielo", {0, 0});
    Dibujo(cielo, Sprite::Shape(engine::ShapeKind::Rectangle, {30, 2 * kTamanoVista}, kCielo), "Fondo-9");
    const float adornos[][3] = {{-13, 2.5f, 0.4f}, {-9, -3, 0.5f}, {-5, 1, 0.35f}, {-1, -1.8f, 0.45f},
                                {3, 3.2f, 0.4f},   {7, -0.5f, 0.5f}, {11, 2, 0.35f}, {13.5f, -3.2f, 0.45f}};
    for (const auto& a : adornos) Dibujo(Hijo(cielo, "Estrella", {a[0], a[1]}), Sprite::Emoji("⭐", a[2]), "Fondo-8");
    GameObject& luna = Hijo(cielo, "Luna", {-6, -2.5f});
    Dibujo(luna, Sprite::Emoji("🌙", 1.4f), "Fondo-8");
    auto* scroll = fondo->AddComponent<Comun::BGScroll>();
    scroll->sentido = Comun::SentidoCadena::HaciaMenosX;
    // The view's bottom as the game measures it.
    scroll->borde = []() -> std::optional<float> {
        if (const G* juego = G::instance.Get()) return juego->Bordes().derecho;
        return std::nullopt;
    };
}

GameObject* ConstruirSuelo() {
    GameObject* suelo = GameObject::Create("Suelo");
    suelo->layer = Capa(G::kCapaSuelo);
    GameObject& tierra = Hijo(*suelo, "Tierra", {1.6f, 0});
    Dibujo(tierra, Sprite::Shape(engine::ShapeKind::Rectangle, {3, 2 * kTamanoVista}, Color::FromBytes(120, 84, 52)), "Default");
    Dibujo(*suelo, Sprite::Shape(engine::ShapeKind::Rectangle, {0.3f, 2 * kTamanoVista}, Color::FromBytes(96, 190, 80)), "Default", 1);
    auto* caja = suelo->AddComponent<engine::BoxCollider2D>();
    // As tall as the view: a climber dropping off a platform's far end as it slides out to wrap lands
    // here and is held back into the band, instead of falling past the ground's end.
    caja->SetSize({0.3f, 2 * kTamanoVista});
    return suelo;
}

// The goal line along y, with flags.
GameObject* ConstruirMeta() {
    GameObject* meta = GameObject::Create("Meta");
    for (int k = 0; k < 12; ++k) {
        GameObject& casilla = Hijo(*meta, "Casilla", {0, -5.5f + float(k)});
        Dibujo(casilla, Sprite::Shape(engine::ShapeKind::Rectangle, {0.25f, 1}, k % 2 ? Color::white() : Color::black()), "Fondo-1");
    }
    for (float y : {-3.f, 0.f, 3.f}) {
        GameObject& bandera = Hijo(*meta, "Bandera", {-0.45f, y});
        bandera.transform().SetLocalEulerAngles({0, 0, 90});
        Dibujo(bandera, Sprite::Emoji("🏁", 0.8f), "Fondo-1", 1);
    }
    return meta;
}
}  // namespace

}  // namespace N044_SaltarPlataformas

void BuildG044Scene(engine::Scene& scene) {
    using namespace N044_SaltarPlataformas;
    using engine::ClipSynth;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .tamanoCamara = kTamanoVista,
        .fondo = kCielo,
        .sonidos = {{"G044_Salto", [] { return ClipSynth::Sweep(300, 700, 0.12f, engine::Waveform::Square, 0.2f); }},
                    {"G044_Llegada",
                     [] {
                         auto muestras = ClipSynth::Tone(660, 0.12f);
                         ClipSynth::Append(muestras, ClipSynth::Tone(990, 0.25f));
                         return muestras;
                     }},
                    {"G044_Caida", [] { return ClipSynth::Sweep(500, 120, 0.5f, engine::Waveform::Triangle, 0.35f); }}},
    });
    // The leader climbs along the left edge's middle and the players start at the right one's: the
    // pause button waits in the top wall, between the seat buttons of the corner and the middle.
    if (base.menu) shell::ColocarBotonPausa(*base.menu, {0.25f, 1});
    ConstruirFondo();
    ConstruirParedes(*base.camara);

    GameObject* controladorGO = GameObject::Create("G044_SaltarPlataformas");
    auto* juego = controladorGO->AddComponent<G044_SaltarPlataformas>();
    auto* fuente = controladorGO->AddComponent<engine::AudioSource>();
    fuente->playOnAwake = false;
    juego->sonidos = {engine::AudioClip::Synth("G044_Llegada"), engine::AudioClip::Synth("G044_Caida")};
    juego->cameraMain = base.camara;
    juego->controlBotones = base.botones;
    juego->sueloG0 = ConstruirSuelo();
    juego->metaGO = ConstruirMeta();
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->plataformasGO = GameObject::Create("Plataformas");
    juego->enemigosGO = GameObject::Create("Enemigos");
    const char* caras[] = {"🐸", "🐵", "🐱", "🐶", "🐰", "🦊"};
    for (int k = 0; k < G::kMaxJugadores; ++k) juego->spritesPlayer[size_t(k)] = Sprite::Emoji(caras[k], 0.72f);
    juego->spritesPlataformas = {
        Sprite::RoundedRectangle(kTamanoPlataforma, 0.1f, Color::FromBytes(150, 110, 70)),
        Sprite::RoundedRectangle(kTamanoPlataforma, 0.1f, Color::FromBytes(90, 200, 255)),
        Sprite::RoundedRectangle(kTamanoPlataforma, 0.1f, Color::FromBytes(235, 120, 60)),
    };
    juego->velocidadPlataforma = 1.5f;
    juego->prefabJugador = scene.AddTemplate("PlayerSaltar", ConstruirJugador);
    juego->plantillaPlataforma = scene.AddTemplate("Plataforma", ConstruirPlataforma);
    auto controlador = ControladorEnemigo();
    juego->plantillaEnemigo =
        scene.AddTemplate("Enemigo", [controlador](GameObject& raiz) { ConstruirEnemigo(raiz, controlador); });
}
