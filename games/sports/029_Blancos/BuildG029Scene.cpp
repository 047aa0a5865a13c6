#include "games/sports/029_Blancos/BuildG029Scene.h"

#include <string>
#include <vector>

#include "games/common/BarraFuerza.h"
#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasArco.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/029_Blancos/Flecha.h"
#include "games/sports/029_Blancos/G029_Blancos.h"
#include "games/sports/029_Blancos/MasUno.h"
#include "games/sports/029_Blancos/PlayerBallesta.h"
#include "platform/core/BezierPath.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/menus/AgregarMenus.h"

namespace N029_Blancos {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;

namespace {
const Color kFondo = Color::FromBytes(46, 84, 58);
const Color kMadera = Color::FromBytes(150, 100, 60);
// The two routes, tall ovals kept within the middle band, clear of the corner seats.
const std::vector<engine::Vector2> kRutaBallestas{{0, -1.7f}, {0.55f, 0}, {0, 1.7f}, {-0.55f, 0}};
const std::vector<engine::Vector2> kRutaDiana{{0, -1.55f}, {0.22f, 0}, {0, 1.55f}, {-0.22f, 0}};
// The obstacles' x under their parent, which stands 3 units in from the right edge.
constexpr float kObstaculosX[3] = {-2.3f, -1.15f, 0};

void ConstruirBallesta(GameObject& raiz) {
    // Child 0: the bow, a stock along its right with the limbs across its front.
    GameObject& arco = Hijo(raiz, "Arco");
    Sprite culata = Sprite::Shape(engine::ShapeKind::Rectangle, {0.62f, 0.1f}, kMadera);
    culata.pivot = {0, 0.5f};
    Dibujo(Hijo(arco, "Culata", {-0.1f, 0}), culata, "Default", 12);
    Dibujo(Hijo(arco, "Palas", {0.36f, 0}), Sprite::RoundedRectangle({0.09f, 0.7f}, 0.04f, Color::FromBytes(90, 60, 40)), "Default",
           13);
    // Child 1: the power bar over the crossbow, growing to the right from its left end.
    Comun::BarraFuerza* fuerza = Comun::ConstruirBarraFuerza(raiz, {-0.4f, 0.62f}, 0.13f, 14);
    fuerza->velocidad = 1.5f;
    // Child 2: the mount in the player's colour.
    Dibujo(Hijo(raiz, "Montura"), Sprite::Shape(engine::ShapeKind::Circle, {0.46f, 0.46f}, Color::white()), "Default", 11);
    auto* ballesta = raiz.AddComponent<PlayerBallesta>();
    ballesta->arco = &arco;
    ballesta->barraFuerzaScript = fuerza;
}

void ConstruirFlecha(GameObject& raiz) {
    Comun::CuerpoFlecha(raiz);
    // The trail in the shooter's colour behind the feathers.
    GameObject& estela = Hijo(raiz, "Estela", {-0.3f, 0});
    auto* trail = estela.AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.09f;
    trail->endWidth = 0;
    trail->minVertexDistance = 0.05f;
    trail->sortingLayerName = "Default";
    trail->sortingOrder = 19;
    auto* flecha = raiz.AddComponent<Flecha>();
    flecha->trail = trail;
    Comun::SonidosFlecha(*flecha, "G029_Cuerda", "G029_Clavar");
}

void ConstruirMasUno(GameObject& raiz) {
    Dibujo(raiz, Sprite::Text("+1", {0.9f, 0.6f}), "Default", 30);
    raiz.AddComponent<MasUno>();
}

// A route object with its closed path, drawn as a faint line of dots that moves with it.
engine::BezierPath* ConstruirRuta(const char* nombre, const std::vector<engine::Vector2>& anclas) {
    GameObject* go = GameObject::Create(nombre);
    auto* ruta = go->AddComponent<engine::BezierPath>();
    ruta->SetControlPoints(engine::BezierPath::SmoothThrough(anclas));
    const int puntos = 40;
    for (int k = 0; k < puntos; ++k) {
        const engine::Vector3 p = ruta->GetPointAtDistance(ruta->length() * float(k) / float(puntos));
        Dibujo(Hijo(*go, "Punto", {p.x, p.y}), Sprite::Shape(engine::ShapeKind::Circle, {0.07f, 0.07f}, Color(1, 1, 1, 0.3f)),
               "Default", 1);
    }
    return ruta;
}

GameObject* ConstruirDiana() {
    GameObject* diana = GameObject::Create("Diana");
    diana->tag = G029_Blancos::kTagDiana;
    Dibujo(*diana, Sprite::Emoji("🎯", 1.1f), "Default", 8);
    diana->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    diana->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    return diana;
}

// Three wooden boards; each carries its tagged collider on a child, so an arrow stuck in it rides it.
GameObject* ConstruirObstaculos() {
    GameObject* obstaculos = GameObject::Create("Obstaculos");
    for (int k = 0; k < 3; ++k) {
        GameObject& tabla = Hijo(*obstaculos, "Obstaculo" + std::to_string(k), {kObstaculosX[k], 0});
        Dibujo(tabla, Sprite::RoundedRectangle({0.32f, 1.3f}, 0.08f, kMadera), "Default", 6);
        Dibujo(Hijo(tabla, "Veta", {0.05f, 0}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.04f, 1.1f}, Color(0, 0, 0, 0.2f)),
               "Default", 7);
        GameObject& cuerpo = Hijo(tabla, "Cuerpo");
        cuerpo.tag = G029_Blancos::kTagObstaculo;
        cuerpo.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        cuerpo.AddComponent<engine::BoxCollider2D>()->SetSize({0.32f, 1.3f});
    }
    return obstaculos;
}

void ConstruirFondo() {
    GameObject* fondo = GameObject::Create("Fondo");
    // The middle line: above it arrows fall toward the top of the screen.
    Dibujo(*fondo, Sprite::Shape(engine::ShapeKind::Rectangle, {40, 0.04f}, Color(1, 1, 1, 0.18f)), "Default", 0);
    const float hierba[][3] = {{-2.5f, -3.2f, 0.5f}, {1.5f, -3.0f, 0.45f}, {-1.0f, 3.1f, 0.5f}, {2.6f, 3.3f, 0.45f}};
    for (const auto& h : hierba) Dibujo(Hijo(*fondo, "Hierba", {h[0], h[1]}), Sprite::Emoji("🌿", h[2]), "Default", 0);
}

GameObject* ConstruirLinea() {
    GameObject* linea = GameObject::Create("Linea");
    for (int k = -5; k <= 5; ++k)
        Dibujo(Hijo(*linea, "Trazo", {0, float(k) * 0.45f}), Sprite::Shape(engine::ShapeKind::Rectangle, {0.05f, 0.25f}, Color(1, 1, 1, 0.35f)),
               "Default", 1);
    return linea;
}
}  // namespace

}  // namespace N029_Blancos

void BuildG029Scene(engine::Scene& scene) {
    using namespace N029_Blancos;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .fondo = kFondo,
        .sonidos = {{"G029_Cuerda", Comun::SonidoCuerda}, {"G029_Clavar", Comun::SonidoClavar}},
        .marcadores = true,
    });
    // The crossbows ride the middle of the left edge: the pause button goes up into the top strip.
    if (base.menu) shell::ColocarBotonPausa(*base.menu, {0.2f, 1});
    ConstruirFondo();
    GameObject* controlador = GameObject::Create("G029_Blancos");
    auto* juego = controlador->AddComponent<G029_Blancos>();
    juego->controlBotones = base.botones;
    juego->marcadores = base.marcadores;
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform(), 400);
    GameObject* panel = nullptr;
    juego->textMarcadorSingle = Comun::CrearContadorSuperior(base.lienzo->transform(), "PanelSingle", "🎯", panel);
    juego->panelSingle = panel;
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("Ballesta", ConstruirBallesta);
    juego->prefabMasUnoGO = scene.AddTemplate("MasUno", ConstruirMasUno);
    juego->rutaBallestas = ConstruirRuta("RutaBallestas", kRutaBallestas);
    juego->rutaDiana = ConstruirRuta("RutaDiana", kRutaDiana);
    juego->dianaGO = ConstruirDiana();
    juego->obstaculosGO = ConstruirObstaculos();
    juego->lineaGO = ConstruirLinea();
    juego->flechasGO = Comun::CrearPoolFlechas(scene, ConstruirFlecha);
}
