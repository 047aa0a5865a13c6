/*
 * Assembles the whole street scene in one pass. The shared preamble supplies camera, buttons,
 * canvas and sounds; then the game object is created and its fields are filled with audio sources,
 * section templates, containers, soldier and zombie templates, the bullet pool and the clock text.
 * Soldiers, zombies and bullets are only described here, by builder functions that the scene keeps
 * as templates. The helpers above the entry function each build one such piece.
 */
#include "games/course_races/032_Comandos/BuildG032Scene.h"

#include <memory>
#include <string>
#include <vector>

#include "games/common/BarraVida.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PoolDinamico.h"
#include "framework/controls/ControlBotones.h"
#include "games/common/PreambuloEscena.h"
#include "games/course_races/032_Comandos/BalaJugador.h"
#include "games/course_races/032_Comandos/BarraErguida.h"
#include "games/course_races/032_Comandos/CapasG032.h"
#include "games/course_races/032_Comandos/Enemigo.h"
#include "games/course_races/032_Comandos/G032_Comandos.h"
#include "games/course_races/032_Comandos/PlayerComandos.h"
#include "games/course_races/032_Comandos/TramosG032.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace N032_Comandos {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;
using C = CapasG032;

// Drawing layers from back to front: zombies, soldiers, bullets, life bars. The number passed to
// Dibujo orders the parts within one layer.
constexpr const char* kOrdenZombies = "Frente-2";
constexpr const char* kOrdenJugadores = "Frente+1";
constexpr const char* kOrdenBalas = "Frente+3";
constexpr const char* kOrdenBarras = "Frente+5";
constexpr int kVocesZombie = 3;
constexpr int kBalasIniciales = 40;

// Used both to register the voices and to fetch them, so the two can't drift apart.
std::string NombreVoz(int k) { return "G032_Zombie" + std::to_string(k); }

std::vector<Comun::Sonido> Sonidos() {
    using engine::ClipSynth;
    std::vector<Comun::Sonido> sonidos;
    for (int k = 0; k < kVocesZombie; ++k) {
        // The voices start at 110, 135 and 160 and each slides down to 0.6 of its start, so the
        // first ends at 66.
        const float tono = 110.f + 25.f * float(k);
        // The pitch is captured by value because the function outlives this turn of the loop.
        sonidos.push_back({NombreVoz(k), [tono] {
                               return ClipSynth::Faded(ClipSynth::Sweep(tono, tono * 0.6f, 0.9f, engine::Waveform::Saw, 0.25f), 0.1f, 0.4f);
                           }});
    }
    sonidos.push_back({"G032_Impacto", [] {
                           return ClipSynth::Decayed(ClipSynth::Noise(0.06f, 0.25f, 0.3f, 32), 40);
                       }});
    sonidos.push_back({"G032_Explosion", [] {
                           return ClipSynth::Decayed(ClipSynth::Noise(0.6f, 0.5f, 0.8f, 33), 6);
                       }});
    return sonidos;
}

using Comun::Dibujo;
using Comun::Hijo;

// A life bar above its owner: a thin white strip that the bar stretches and colours.
Comun::BarraVida& Barra(GameObject& duenio, float alto) {
    // Backing and bar are siblings under the owner, not parent and child, so stretching the bar
    // doesn't stretch its backing.
    GameObject& fondo = Hijo(duenio, "FondoBarra", {0, alto});
    GameObject& barra = Hijo(duenio, "BarraVida", {0, alto});
    Dibujo(fondo, Sprite::Shape(engine::ShapeKind::Rectangle, {0.82f, 0.14f}, Color(0, 0, 0, 0.55f)), kOrdenBarras);
    Dibujo(barra, Sprite::Shape(engine::ShapeKind::Rectangle, {0.06f, 0.1f}, Color::white()), kOrdenBarras, 1);
    // Each needs its own BarraErguida with the same height, or the two would come apart when the
    // owner turns.
    fondo.AddComponent<BarraErguida>()->alto = alto;
    barra.AddComponent<BarraErguida>()->alto = alto;
    return *barra.AddComponent<Comun::BarraVida>();
}

// A soldier seen from above: child 0 the muzzle at the gun's end, child 1 the body in his colour.
void ConstruirSoldado(GameObject& raiz) {
    raiz.tag = C::kTagJugador;
    raiz.layer = C::Capa(C::kCapaJugadores);
    // Must stay the first child: BalaJugador takes child 0 as the place where shots start.
    GameObject& canon = Hijo(raiz, "Canon", {0.5f, -0.12f});
    Dibujo(canon, Sprite::Shape(engine::ShapeKind::Rectangle, {0.34f, 0.12f}, Color::FromBytes(40, 40, 46)), kOrdenJugadores, 0);
    GameObject& cuerpo = Hijo(raiz, "Color");
    // White, so that a colour set on the sprite later shows unchanged.
    Dibujo(cuerpo, Sprite::Shape(engine::ShapeKind::Circle, {0.66f, 0.66f}, Color::white()), kOrdenJugadores, 1);
    Dibujo(Hijo(raiz, "Casco"), Sprite::Emoji("🪖", 0.46f), kOrdenJugadores, 2);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // The street is seen from above, so nothing should fall; frozen rotation keeps bumps from
    // spinning the soldier.
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    rb->SetMass(2);
    // Just under the drawn body, whose radius is 0.33.
    raiz.AddComponent<engine::CircleCollider2D>()->SetRadius(0.32f);
    auto* soldado = raiz.AddComponent<PlayerComandos>();
    soldado->barraVida = &Barra(raiz, 0.55f);
}

// Six looks of a zombie, one per animation state.
std::shared_ptr<engine::AnimatorController> ControladorZombie(float tamano) {
    static const Color pieles[6] = {Color::FromBytes(120, 170, 90), Color::FromBytes(100, 150, 120),
                                    Color::FromBytes(150, 170, 80), Color::FromBytes(110, 130, 100),
                                    Color::FromBytes(140, 180, 130), Color::FromBytes(90, 140, 80)};
    auto controlador = std::make_shared<engine::AnimatorController>();
    for (int k = 0; k < 6; ++k)
        controlador->AddState("zombie" + std::to_string(k + 1), 1.f, true)
            .SetSpriteSequence({Sprite::Shape(engine::ShapeKind::Circle, {tamano, tamano}, pieles[k])});
    controlador->SetDefaultState("zombie1");
    return controlador;
}

// A zombie seen from above, arms out toward its own +x; the heavier kind is bigger and darker.
void ConstruirZombie(GameObject& raiz, TipoEnemigo tipo, const std::shared_ptr<engine::AnimatorController>& controlador) {
    const bool lanzador = tipo == TipoEnemigo::lanzador;
    // This size also sets the arms, the face and the height of the life bar, so the two kinds keep
    // their proportions.
    const float tamano = lanzador ? 0.78f : 0.62f;
    raiz.tag = C::kTagEnemigo;
    raiz.layer = C::Capa(C::kCapaEnemigos);
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {tamano, tamano}, Color::white()), kOrdenZombies, 1);
    const Color brazo = lanzador ? Color::FromBytes(70, 90, 60) : Color::FromBytes(96, 140, 76);
    for (float y : {0.2f, -0.2f})
        Dibujo(Hijo(raiz, "Brazo", {tamano * 0.5f, y * tamano / 0.62f}),
               Sprite::Shape(engine::ShapeKind::Rectangle, {0.36f, 0.11f}, brazo), kOrdenZombies, 0);
    Dibujo(Hijo(raiz, "Cara"), Sprite::Emoji(lanzador ? "🧟‍♂️" : "🧟", tamano * 0.8f), kOrdenZombies, 2);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    raiz.AddComponent<engine::Animator>()->controller = controlador;
    auto* zombie = raiz.AddComponent<Enemigo>();
    zombie->tipoEnemigo = tipo;
    // The bar floats 0.15 beyond the body's rim: 0.46 from the centre for the small kind and 0.54
    // for the large one.
    zombie->barraVida = &Barra(raiz, tamano * 0.5f + 0.15f);
}

void ConstruirBala(GameObject& raiz) {
    raiz.tag = C::kTagBala;
    raiz.layer = C::Capa(C::kCapaBalas);
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {0.18f, 0.18f}, Color::white()), kOrdenBalas);
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // BalaJugador moves the bullet through its transform, so the body is kinematic and no force
    // steers it.
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* zona = raiz.AddComponent<engine::CircleCollider2D>();
    zona->SetRadius(0.09f);
    // As a trigger it reports contacts without pushing what it meets. The radius of 0.09 matches
    // the drawn circle of 0.18.
    zona->SetIsTrigger(true);
    raiz.AddComponent<BalaJugador>();
}

// The seconds left in the top right corner, behind the soldiers and clear of the lanes they walk and
// the zombies come in by; its parent is the countdown panel.
engine::Text* ConstruirReloj(engine::Transform& lienzo) {
    engine::RectTransform* panel = engine::RectTransform::Create("PanelSegundero", &lienzo);
    // Anchor and pivot are both the top right corner, so the offset of -20, -20 is the margin from
    // the screen's corner at any resolution.
    panel->anchorMin = panel->anchorMax = {1, 1};
    panel->pivot = {1, 1};
    panel->anchoredPosition = {-20, -20};
    panel->sizeDelta = {300, 100};
    auto* fondo = panel->gameObject().AddComponent<engine::Image>();
    fondo->sprite = Sprite::RoundedRectangle({1, 1}, 0.3f, Color(0, 0, 0, 0.55f));
    // Neither the panel nor what it holds takes touches, so the clock can't block a button beneath
    // it.
    fondo->raycastTarget = false;
    engine::RectTransform* icono = engine::RectTransform::Create("Icono", &panel->transform());
    icono->anchorMin = icono->anchorMax = {0.5f, 0.5f};
    // The icon spans -115 to -45 and the text -50 to 120 about the centre, inside the panel's half
    // width of 150.
    icono->anchoredPosition = {-80, 0};
    icono->sizeDelta = {70, 70};
    auto* dibujo = icono->gameObject().AddComponent<engine::Image>();
    dibujo->sprite = Sprite::Emoji("⏱️", 1.f);
    dibujo->raycastTarget = false;
    engine::RectTransform* rect = engine::RectTransform::Create("Segundero", &panel->transform());
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {35, 0};
    rect->sizeDelta = {170, 90};
    auto* texto = rect->gameObject().AddComponent<engine::Text>();
    texto->fontSize = 70;
    texto->alignment = engine::TextAlign::MiddleCenter;
    texto->color = Color::white();
    texto->raycastTarget = false;
    // The panel starts hidden; since the text is its child, whoever holds the returned text can
    // reach the panel as its parent.
    panel->gameObject().SetActive(false);
    return texto;
}

// The soldiers walk at the view's centre and lag to its right, so the middle seats of both long edges
// slide along their edge to a spot ahead of them, where they hide street instead of soldiers.
void ApartarAsientosCentrales(ControlBotones& botones) {
    constexpr float kAnclaX = 0.3f;
    for (engine::Transform* asiento : botones.transform().children()) {
        auto* rect = asiento->gameObject().GetComponent<engine::RectTransform>();
        // An exact comparison works because 0.5 has no rounding in a float. Seats anchored
        // elsewhere, and children without a RectTransform, are left as they are.
        if (!rect || rect->anchorMin.x != 0.5f) continue;
        // Both anchors move together, so the seat keeps its size, and y is untouched, so it stays
        // on its own edge.
        rect->anchorMin.x = rect->anchorMax.x = kAnclaX;
    }
}

engine::AudioSource* Fuente(GameObject& padre, const char* nombre, const char* clip) {
    auto* fuente = Hijo(padre, nombre).AddComponent<engine::AudioSource>();
    // Sources stay silent until the game plays them. A null clip leaves the source empty for
    // callers that choose the sound later.
    fuente->playOnAwake = false;
    if (clip) fuente->clip = engine::AudioClip::Synth(clip);
    return fuente;
}
}  // namespace
}  // namespace N032_Comandos

void BuildG032Scene(engine::Scene& scene) {
    using namespace N032_Comandos;
    // The sounds go in here under the names that the Synth calls below ask for, so this call has
    // to stay ahead of them.
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
                                                                      .controles = Comun::Controles::Botones,
                                                                      .fondo = engine::Color::FromBytes(48, 44, 52),
                                                                      .posicionCamara = {0, 0, -10},
                                                                      .sonidos = Sonidos(),
                                                                  });
    GameObject* controladorGO = GameObject::Create("G032_Comandos");
    auto* juego = controladorGO->AddComponent<G032_Comandos>();
    juego->cameraMain = base.camara;
    juego->controlBotones = base.botones;
    ApartarAsientosCentrales(*base.botones);
    // No fixed clip: the voices go into clipsZombies instead.
    juego->audioSZombie = Fuente(*controladorGO, "SonidoZombie", nullptr);
    juego->audioSImpacto = Fuente(*controladorGO, "SonidoImpacto", "G032_Impacto");
    for (int k = 0; k < kVocesZombie; ++k) juego->clipsZombies.push_back(engine::AudioClip::Synth(NombreVoz(k)));

    // The street: the starting section stays where it is put, the others are drawn ahead of it.
    const engine::TemplateRef coche = TramosG032::PlantillaCoche(scene);
    GameObject* tramos = GameObject::Create("Tramos");
    // Built directly as a child of Tramos rather than registered as a template, so it exists as
    // soon as the scene does.
    TramosG032::ConstruirInicio(*GameObject::Create("Tramo00", &tramos->transform()), coche);
    juego->cadena.tramosGO = tramos;
    juego->cadena.listaTramos = TramosG032::Plantillas(scene, coche);

    // Empty parents that keep soldiers and zombies apart in the scene.
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->enemigosGO = GameObject::Create("Enemigos");
    juego->prefabJugador = scene.AddTemplate("PlayerComandos", ConstruirSoldado);
    // The size must equal the one ConstruirZombie uses for the plain zombie, 0.62, since these
    // pictures replace its body. The function below keeps a shared pointer, so all zombies use one
    // controller and it lives as long as the template does.
    auto pieles = ControladorZombie(0.62f);
    juego->prefabEnemigo = scene.AddTemplate("Enemigo", [pieles](GameObject& raiz) {
        ConstruirZombie(raiz, TipoEnemigo::zombie, pieles);
    });

    GameObject* pool = GameObject::Create("PoolBalasJugador");
    auto* balas = pool->AddComponent<Comun::PoolDinamico>();
    balas->prefabElementoPool = scene.AddTemplate("BalaJugador", ConstruirBala);
    // The number of bullets the pool is set to start with.
    balas->sizePool = kBalasIniciales;
    juego->poolBalasJugador = balas;

    // The countdown writes to this text; its first slot is the one filled here.
    juego->textosCuentaAtras[0] = ConstruirReloj(base.lienzo->transform());
}
