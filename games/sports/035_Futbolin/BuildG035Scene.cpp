/*
 * Builds the table football's scene in code and hands its parts to the controller. The helpers lay
 * out the table, the ball and the templates from one set of half-sizes, so that walls, goal
 * mouths, nets and drawings stay aligned. The shared preamble runs first, because the canvas and
 * buttons it returns are needed further down. Rods, figures, players and rod-end markers stay
 * templates, since their number and owners depend on the match. The scripts find their parts
 * through the tags, the child order and the order of the audio sources set here.
 */
#include "games/sports/035_Futbolin/BuildG035Scene.h"

#include <string>

#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasCampo.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/035_Futbolin/Futbolista.h"
#include "games/sports/035_Futbolin/G035_Futbolin.h"
#include "games/sports/035_Futbolin/Gol.h"
#include "games/sports/035_Futbolin/Mando.h"
#include "games/sports/035_Futbolin/Pelota.h"
#include "games/sports/035_Futbolin/PlayerFutbolin.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace N035_Futbolin {
namespace {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::Sprite;
using engine::Vector2;

// The playing surface, inside the walls; the goal mouths span ±kBoca.
constexpr float kMedioAncho = 5.5f;
constexpr float kMedioAlto = 3.3f;
constexpr float kBoca = 1.0f;
// Deeper than the ball is wide (0.7 against 0.4), so the ball fits wholly behind the goal line.
constexpr float kFondoPorteria = 0.7f;
constexpr float kGrosor = 0.3f;
constexpr float kRadioPelota = 0.2f;
// The size of a figure's picture and also of its collision box: a change here alters the play as
// well as the looks.
constexpr Vector2 kFigura{0.38f, 0.5f};

const Color kCesped = Color::FromBytes(46, 140, 64);
const Color kCespedClaro = Color::FromBytes(58, 158, 76);
const Color kMadera = Color::FromBytes(120, 76, 40);
const Color kLinea = Color(1, 1, 1, 0.75f);
const Color kBarra = Color::FromBytes(200, 200, 210);

// The kits: shirt colours.
const Color kKits[] = {Color::FromBytes(214, 40, 40), Color::FromBytes(40, 96, 214), Color::FromBytes(30, 170, 60),
                       Color::FromBytes(235, 180, 20)};

// Rises one octave, from 440 to 880, over half a second.
engine::ClipSynth::Samples SonidoGol() {
    return engine::ClipSynth::Faded(engine::ClipSynth::Sweep(440, 880, 0.5f, engine::Waveform::Square, 0.3f), 0.01f, 0.2f);
}
engine::ClipSynth::Samples SonidoGolpe() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.08f, 0.5f, 0.3f, 35), 30);
}
engine::ClipSynth::Samples SonidoPared() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Tone(180, 0.06f, engine::Waveform::Sine, 0.4f), 40);
}

// One wall piece: picture and collision box share the same centre and size, so the ball hits what
// is seen. The tag is what Pelota compares on contact to decide whether its wall sound plays.
void Caja(GameObject& padre, const std::string& nombre, Vector2 centro, Vector2 tamano, Color color, const char* etiqueta) {
    GameObject& go = Hijo(padre, nombre, centro);
    // Orders within the Default layer, from the bottom: net 1, walls 2, bars 3, figures 4, heads
    // 5, ball 6 and 7, rod-end markers 8.
    Dibujo(go, Sprite::Shape(ShapeKind::Rectangle, tamano, color), "Default", 2);
    go.tag = etiqueta;
    auto* caja = go.AddComponent<engine::BoxCollider2D>();
    caja->SetSize(tamano);
    caja->SetSharedMaterial({0.f, 1.f});
}

// The table: grass with its lines, the walls and the two goals.
void ConstruirMesa() {
    GameObject* mesa = GameObject::Create("Mesa");
    Dibujo(*mesa, Sprite::Shape(ShapeKind::Rectangle, {2 * kMedioAncho, 2 * kMedioAlto}, kCesped), "Fondo-9");
    // Six light stripes, each 1 wide, centred at x -5, -3, -1, 1, 3 and 5; the last ends at 5.5,
    // flush with the grass.
    for (int franja = 0; franja < 11; franja += 2)
        Dibujo(Hijo(*mesa, "Franja", {-kMedioAncho + 0.5f + float(franja), 0}),
               Sprite::Shape(ShapeKind::Rectangle, {1, 2 * kMedioAlto}, kCespedClaro), "Fondo-9", 1);
    Dibujo(Hijo(*mesa, "LineaCentro"), Sprite::Shape(ShapeKind::Rectangle, {0.06f, 2 * kMedioAlto}, kLinea), "Fondo-8");
    Dibujo(Hijo(*mesa, "Circulo"), Sprite::Shape(ShapeKind::Circle, {2.2f, 2.2f}, kLinea), "Fondo-8", 1);
    Dibujo(Hijo(*mesa, "CirculoDentro"), Sprite::Shape(ShapeKind::Circle, {2.08f, 2.08f}, kCespedClaro), "Fondo-8", 2);
    for (float lado : {-1.f, 1.f}) {
        GameObject& area = Hijo(*mesa, "Area", {lado * (kMedioAncho - 0.6f), 0});
        Dibujo(area, Sprite::Shape(ShapeKind::Rectangle, {1.2f, 3.2f}, kLinea), "Fondo-8");
        Dibujo(Hijo(area, "Dentro", {-lado * 0.03f, 0}), Sprite::Shape(ShapeKind::Rectangle, {1.14f, 3.08f}, kCesped), "Fondo-8", 1);
    }
    // Long walls, and the end walls either side of each goal mouth.
    const float largoPared = 2 * (kMedioAncho + kGrosor);
    // The long walls measure 11.6, one wall thickness past the grass at each end, so they close
    // the corners above and below the end walls.
    Caja(*mesa, "ParedArriba", {0, kMedioAlto + kGrosor / 2}, {largoPared, kGrosor}, kMadera, Pelota::kTagCampo);
    Caja(*mesa, "ParedAbajo", {0, -kMedioAlto - kGrosor / 2}, {largoPared, kGrosor}, kMadera, Pelota::kTagCampo);
    // What the mouth leaves of each half end: 3.3 - 1.0 = 2.3 high, centred at y ±2.15, so each
    // piece runs from the mouth's edge to the long wall.
    const float tramo = kMedioAlto - kBoca;
    for (float lado : {-1.f, 1.f}) {
        const float x = lado * (kMedioAncho + kGrosor / 2);
        for (float arriba : {-1.f, 1.f})
            Caja(*mesa, "ParedFondo", {x, arriba * (kBoca + tramo / 2)}, {kGrosor, tramo}, kMadera, Pelota::kTagCampo);
        // The goal: a net behind the mouth, its trigger, its back and sides.
        const float xPorteria = lado * (kMedioAncho + kFondoPorteria / 2);
        // The left goal is the local team's, which attacks towards +x. The flag given to Gol names
        // the goal's owner, not the team that scores in it.
        GameObject& porteria = Hijo(*mesa, lado < 0 ? "PorteriaLocal" : "PorteriaVisitante", {xPorteria, 0});
        Dibujo(porteria, Sprite::Shape(ShapeKind::Rectangle, {kFondoPorteria, 2 * kBoca}, Color(1, 1, 1, 0.35f)), "Default", 1);
        auto* disparo = porteria.AddComponent<engine::BoxCollider2D>();
        // Narrower than the net by 0.05 on each side: on the right it spans x 5.55 to 6.15, so a
        // ball that only touches the goal line at 5.5 does not score.
        disparo->SetSize({kFondoPorteria - 0.1f, 2 * kBoca});
        disparo->SetIsTrigger(true);
        porteria.AddComponent<Gol>()->equipoLocal = lado < 0;
        // The back is 2.6 high, covering the ends of both side pieces (y 1.0 to 1.3), so no gap is
        // left at the net's corners.
        Caja(*mesa, "FondoPorteria", {lado * (kMedioAncho + kFondoPorteria + kGrosor / 2), 0},
             {kGrosor, 2 * kBoca + 2 * kGrosor}, kMadera, Pelota::kTagCampo);
        for (float arriba : {-1.f, 1.f})
            Caja(*mesa, "PaloPorteria", {xPorteria, arriba * (kBoca + kGrosor / 2)}, {kFondoPorteria, kGrosor}, kMadera,
                 Pelota::kTagCampo);
    }
    // The rods' bars, fixed across the table; the figures slide along them.
    for (int k = 0; k < G035_Futbolin::kMandos; ++k)
        Dibujo(Hijo(*mesa, "Barra", {G035_Futbolin::XMando(k), 0}),
               Sprite::Shape(ShapeKind::Rectangle, {0.08f, 2 * (kMedioAlto + kGrosor)}, kBarra), "Default", 3);
}

// The ball is recognised by its tag: both Gol and Futbolista ignore contacts with objects that
// lack it.
GameObject* ConstruirPelota() {
    GameObject* pelota = GameObject::Create("Pelota");
    pelota->tag = Pelota::kTag;
    pelota->transform().SetPosition({Pelota::kSaque.x, Pelota::kSaque.y, 0});
    Dibujo(*pelota, Sprite::Shape(ShapeKind::Circle, {2.3f * kRadioPelota, 2.3f * kRadioPelota}, Color::white()), "Default", 6);
    Dibujo(Hijo(*pelota, "Balon"), Sprite::Emoji("⚽", 2.2f * kRadioPelota), "Default", 7);
    Comun::BolaDesdeArriba(*pelota, kRadioPelota, 0.02f, 1);
    // Pelota tells its two sources apart by position: the first is the kick, the second the wall.
    // Swapping these lines would swap the sounds, and Pelota is added after them because its Awake
    // looks them up.
    Comun::Fuente(*pelota, "G035_Golpe");
    Comun::Fuente(*pelota, "G035_Pared");
    pelota->AddComponent<Pelota>();
    return pelota;
}

// An empty rod: its figures come later from ConfigurarMando. "Futbolistas" has to stay the first
// child, as Mando falls back on child 0 when futbolistasGO is not set.
void ConstruirMando(GameObject& raiz) {
    GameObject& figuras = Hijo(raiz, "Futbolistas");
    auto* rb = raiz.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so hits from the ball do not push the rod; only code moves it.
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    raiz.AddComponent<Mando>()->futbolistasGO = &figuras;
}

// Drawn without a kit, which Futbolista puts on in Start. The kick later replaces only the root's
// picture, so the box keeps the standing size while the wider kicking shape is shown.
void ConstruirFutbolista(GameObject& raiz) {
    Dibujo(raiz, Sprite::Shape(ShapeKind::Circle, kFigura), "Default", 4);
    Dibujo(Hijo(raiz, "Cabeza"), Sprite::Shape(ShapeKind::Circle, {0.22f, 0.22f}, Color::FromBytes(240, 200, 160)), "Default", 5);
    auto* caja = raiz.AddComponent<engine::BoxCollider2D>();
    caja->SetSize(kFigura);
    caja->SetSharedMaterial({0.f, 0.6f});
    raiz.AddComponent<Futbolista>();
}

// White, so that the owner's colour set in CrearChivatos shows unchanged. The template is
// inactive, and each copy is switched on once it is placed and coloured.
void ConstruirChivato(GameObject& raiz) {
    Dibujo(raiz, Sprite::RoundedRectangle({0.36f, 0.3f}, 0.08f, Color::white()), "Default", 8);
    raiz.SetActive(false);
}

// A score display beside each clock, the football in place of the stopwatch.
engine::Text* Marcador(engine::Transform& lienzo, const char* nombre, Vector2 ancla, Vector2 posicion, float giro) {
    // Reuses the clock's panel: the text comes back inside it, and the picture to replace is
    // looked for by the name "Reloj" among the text's siblings. If there is no such panel or
    // child, the display simply keeps its look.
    engine::Text* texto = Comun::CrearSegundero(lienzo, nombre, ancla, posicion, giro);
    if (engine::Transform* panel = texto->transform().parent())
        for (engine::Transform* hijo : panel->children())
            if (hijo->gameObject().name == "Reloj")
                if (auto* imagen = hijo->gameObject().GetComponent<engine::Image>()) imagen->sprite = Sprite::Emoji("⚽", 1.f);
    return texto;
}

}  // namespace
}  // namespace N035_Futbolin

void BuildG035Scene(engine::Scene& scene) {
    using namespace N035_Futbolin;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .fondo = Color::FromBytes(40, 30, 26),
        .sonidos = {{"G035_Gol", SonidoGol}, {"G035_Golpe", SonidoGolpe}, {"G035_Pared", SonidoPared}},
    });
    // The table runs from one short side to the other: every seat beside it, the pause over its top.
    Comun::ApartarDelCampo(base, 0.5f);
    ConstruirMesa();

    GameObject* controlador = GameObject::Create("G035_Futbolin");
    Comun::Fuente(*controlador, "G035_Gol");
    // The fields filled in below are the input of the controller's hooks: AlDespertar already
    // reads the kits and the score texts, AlEmpezar the templates, the parent objects and the
    // ball.
    auto* juego = controlador->AddComponent<G035_Futbolin>();
    juego->controlBotones = base.botones;
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform());
    // The second display is the first one turned half round about the screen's centre, for the
    // players on the opposite side. AlDespertar relies on index 1 being that one when it hides it
    // in Single.
    juego->txtMarcador = {Marcador(base.lienzo->transform(), "Marcador1", {0.5f, 0}, {-250, 46}, 0),
                          Marcador(base.lienzo->transform(), "Marcador2", {0.5f, 1}, {250, -46}, 180)};
    // Both pictures of a kit are added in the same pass, so one index serves idle and golpeo
    // alike. The kicking shape is 0.8 by 0.4, against 0.38 by 0.5 standing.
    for (const Color& kit : kKits) {
        juego->idle.push_back(Sprite::Shape(ShapeKind::Circle, kFigura, kit));
        // Kicking: the figure swings out along the table.
        juego->golpeo.push_back(Sprite::Shape(ShapeKind::RoundedRectangle, {kFigura.x * 2.1f, kFigura.y * 0.8f}, kit));
    }
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("PlayerFutbolin", [](GameObject& raiz) { raiz.AddComponent<PlayerFutbolin>(); });
    juego->mandosGO = GameObject::Create("Mandos");
    juego->chivatosGO = GameObject::Create("Chivatos");
    juego->prefabMando = scene.AddTemplate("Mando", ConstruirMando);
    juego->prefabFutbolista = scene.AddTemplate("Futbolista", ConstruirFutbolista);
    juego->plantillaChivato = scene.AddTemplate("Chivato", ConstruirChivato);
    juego->pelotaGO = ConstruirPelota();
}
