/*
 * Builds the scene in code from drawn outlines, emoji and synthesised sounds. BuildG026Scene first
 * runs the shared preamble, whose canvas, buttons and scoreboards the later steps use, then
 * creates the game component and fills in its references. Planes, dots and missiles are registered
 * as templates with a builder function each, while the routes, the target, the explosion and the
 * "+1" exist once and are switched on and off by the game.
 */
#include "games/sports/026_PathBezier/BuildG026Scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "games/common/PanelCuentaAtras.h"
#include "games/common/PiezasArena.h"
#include "games/common/PiezasEscena.h"
#include "games/common/PreambuloEscena.h"
#include "games/sports/026_PathBezier/G026_PathBezier.h"
#include "games/sports/026_PathBezier/Misil.h"
#include "games/sports/026_PathBezier/Nube.h"
#include "games/sports/026_PathBezier/PathFollower.h"
#include "games/sports/026_PathBezier/PlayerBezier.h"
#include "games/sports/026_PathBezier/PoolMisiles.h"
#include "games/sports/026_PathBezier/Puntos.h"
#include "platform/core/BezierPath.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace N026_PathBezier {

using Comun::Dibujo;
using Comun::Hijo;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;

namespace {
const Color kCielo = Color::FromBytes(78, 128, 182);

engine::ClipSynth::Samples Disparo() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Sweep(900, 300, 0.18f, engine::Waveform::Saw, 0.25f), 14);
}
engine::ClipSynth::Samples Explosion() {
    return engine::ClipSynth::Decayed(engine::ClipSynth::Noise(0.5f, 0.6f, 0.4f, 3), 7);
}

// A plane seen from above, nose along +x: the upper half of its outline from nose to tail, mirrored.
Sprite Silueta(const std::vector<Vector2>& mitad, Color color) {
    std::vector<Vector2> contorno = mitad;
    // Walked back from tail to nose, so the outline goes round once without crossing itself;
    // points with y 0 are skipped because nose and tail are already there. The first plane's 8
    // points become 14.
    for (auto it = mitad.rbegin(); it != mitad.rend(); ++it)
        if (it->y > 0) contorno.push_back({it->x, -it->y});
    return Sprite::Polygon(contorno, {0.62f, 0.62f}, color);
}

// Each outline starts at the nose (0.5, 0) and ends on the axis at (-0.5, 0), so Silueta's
// mirrored half closes it. The game shuffles the list and deals it by seat number modulo its size,
// so a seventh seat would share the first seat's shape.
std::vector<Sprite> Aviones() {
    return {
        Silueta({{0.5f, 0}, {0.15f, 0.07f}, {-0.05f, 0.48f}, {-0.2f, 0.48f}, {-0.12f, 0.07f}, {-0.38f, 0.07f}, {-0.5f, 0.24f}, {-0.5f, 0}},
                Color::white()),
        Silueta({{0.5f, 0}, {0.2f, 0.1f}, {0.05f, 0.5f}, {-0.12f, 0.5f}, {-0.15f, 0.1f}, {-0.42f, 0.1f}, {-0.5f, 0.3f}, {-0.5f, 0}},
                Color::FromBytes(235, 235, 240)),
        Silueta({{0.5f, 0}, {-0.3f, 0.5f}, {-0.18f, 0.1f}, {-0.5f, 0.1f}, {-0.5f, 0}}, Color::FromBytes(255, 244, 200)),
        Silueta({{0.5f, 0}, {0.25f, 0.08f}, {0.1f, 0.5f}, {0, 0.5f}, {-0.1f, 0.08f}, {-0.35f, 0.06f}, {-0.45f, 0.22f}, {-0.5f, 0.22f}, {-0.5f, 0}},
                Color::FromBytes(220, 240, 255)),
        Silueta({{0.5f, 0}, {0.1f, 0.15f}, {-0.2f, 0.5f}, {-0.32f, 0.4f}, {-0.3f, 0.12f}, {-0.5f, 0.2f}, {-0.5f, 0}}, Color::FromBytes(250, 225, 230)),
        Silueta({{0.5f, 0}, {0.3f, 0.06f}, {-0.15f, 0.5f}, {-0.25f, 0.5f}, {-0.2f, 0.06f}, {-0.5f, 0.15f}, {-0.5f, 0}}, Color::FromBytes(225, 250, 225)),
    };
}

void ConstruirAvion(GameObject& raiz) {
    // The pad on the ring in the player's colour; child 0 the plane itself.
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {0.8f, 0.8f}, Color(1, 1, 1, 0.7f)), "Default", 10);
    // Has to be the first child: PrepararJugador takes child 0 and gives its renderer, empty here,
    // the seat's sprite. The sound child therefore comes after it.
    GameObject& avion = Hijo(raiz, "Avion");
    Dibujo(avion, Sprite{}, "Default", 12);
    auto* jugador = raiz.AddComponent<PlayerBezier>();
    jugador->avion = &avion;
    jugador->sonidoDisparo = Comun::Fuente(Hijo(raiz, "SonidoDisparo"), "G026_Disparo");
}

void ConstruirMisil(GameObject& raiz) {
    Dibujo(raiz, Sprite::Polygon({{0.5f, 0}, {0.2f, 0.3f}, {-0.3f, 0.3f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {-0.3f, -0.3f}, {0.2f, -0.3f}},
                                 {0.4f, 0.17f}),
           "Default", 14);
    // Kinematic, as Misil moves it through its transform and no force should push it.
    raiz.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* col = raiz.AddComponent<engine::CircleCollider2D>();
    col->SetRadius(0.08f);
    // A trigger reports the overlap to OnTriggerEnter2D without a collision response; the collider
    // stays off until DispararMisil, so a missile still on its plane hits nothing.
    col->SetIsTrigger(true);
    col->SetEnabled(false);
    // Added last, since its Awake looks up the renderer and the collider.
    raiz.AddComponent<Misil>();
}

void ConstruirPunto(GameObject& raiz) {
    // Order 3 puts the dots above the clouds (1) and below the pads (10), planes, missiles and
    // target.
    Dibujo(raiz, Sprite::Shape(engine::ShapeKind::Circle, {0.06f, 0.06f}, Color(1, 1, 1, 0.55f)), "Default", 3);
}

// A closed route through the points of r(t) = (x(t), y(t)) at n even steps of t round the circle.
template <class Curva>
void Ruta(GameObject& rutas, const char* nombre, int n, Curva curva) {
    std::vector<Vector2> anclas;
    // k stops at n - 1, so the start is not repeated as the last anchor; with n = 8 the anchors
    // lie 45 degrees of t apart.
    for (int k = 0; k < n; ++k) anclas.push_back(curva(2 * engine::Mathf::PI * float(k) / float(n)));
    auto* ruta = Hijo(rutas, nombre).AddComponent<engine::BezierPath>();
    ruta->SetControlPoints(engine::BezierPath::SmoothThrough(anclas));
}

// The routes keep within 1.8 of the middle, so that turned any way they stay inside the ring and clear
// of the seats at the middle of the long edges.
GameObject* ConstruirRutas() {
    // ActivarPath picks among the children by index, so a route added here joins the draw with no
    // other change. Each is centred on the origin, so turning its object keeps it round the
    // middle.
    GameObject* rutas = GameObject::Create("Rutas");
    const auto polar = [](float t, float r) { return Vector2(r * std::cos(t), r * std::sin(t)); };
    Ruta(*rutas, "Circulo", 8, [&](float t) { return polar(t, 1.75f); });
    Ruta(*rutas, "Ovalo", 8, [](float t) { return Vector2(1.8f * std::cos(t), 0.95f * std::sin(t)); });
    Ruta(*rutas, "Ocho", 12, [](float t) { return Vector2(1.75f * std::cos(t), 0.9f * std::sin(2 * t)); });
    Ruta(*rutas, "Trebol", 12, [&](float t) { return polar(t, 1.48f + 0.3f * std::cos(3 * t)); });
    // Twenty anchors give each of the five petals four: the radius runs 1.76, 1.28, 0.80, 1.28 and
    // repeats, so tips and hollows both get an anchor.
    Ruta(*rutas, "Flor", 20, [&](float t) { return polar(t, 1.28f + 0.48f * std::cos(5 * t)); });
    return rutas;
}

GameObject* ConstruirObjetivo() {
    GameObject* objetivo = GameObject::Create("Objetivo");
    // Misil compares this tag to tell the target from anything else it touches.
    objetivo->tag = G026_PathBezier::kTagObjetivo;
    Dibujo(*objetivo, Sprite{}, "Default", 16);
    objetivo->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    objetivo->AddComponent<PathFollower>();
    // Off until ActivarPath has given it a route and a speed.
    objetivo->SetActive(false);
    return objetivo;
}

void ConstruirNubes() {
    GameObject* nubes = GameObject::Create("Nubes");
    const float tamanos[] = {1.9f, 1.4f, 1.7f, 1.2f};
    for (float t : tamanos) {
        GameObject& nube = Hijo(*nubes, "Nube");
        // Order 1 and partial transparency keep the clouds faint behind the rest of the scene.
        Dibujo(nube, Sprite::Emoji("☁️", t), "Default", 1)->color = Color(1, 1, 1, 0.55f);
        nube.AddComponent<Nube>();
    }
}
}  // namespace

}  // namespace N026_PathBezier

void BuildG026Scene(engine::Scene& scene) {
    using namespace N026_PathBezier;
    const Comun::EscenaJuego base = Comun::PreambuloEscena(scene, {
        .controles = Comun::Controles::Botones,
        .fondo = kCielo,
        .sonidos = {{"G026_Disparo", Disparo}, {"G026_Explosion", Explosion}},
        .marcadores = true,
    });
    ConstruirNubes();
    GameObject* controlador = GameObject::Create("G026_PathBezier");
    auto* juego = controlador->AddComponent<G026_PathBezier>();
    juego->controlBotones = base.botones;
    juego->marcadores = base.marcadores;
    juego->textosCuentaAtras = Comun::CrearCuentaAtras(base.lienzo->transform(), 400);
    // Filled in by CrearContadorSuperior, which returns only the text; the game needs the tab too,
    // to hide the whole counter outside Single.
    GameObject* panel = nullptr;
    juego->textMarcadorSingle = Comun::CrearContadorSuperior(base.lienzo->transform(), "PanelSingle", "💥", panel);
    juego->panelSingle = panel;
    juego->jugadoresGO = GameObject::Create("Jugadores");
    juego->prefabJugador = scene.AddTemplate("Avion", ConstruirAvion);
    juego->aviones = Aviones();
    juego->rutasGO = ConstruirRutas();
    juego->objetivoGO = ConstruirObjetivo();
    for (const char* enemigo : {"👾", "🛸", "👻", "🦇", "🐝", "🎈"}) juego->enemigos.push_back(Sprite::Emoji(enemigo, 0.75f));
    GameObject* puntos = GameObject::Create("Puntos");
    puntos->AddComponent<Puntos>()->prefabPunto = scene.AddTemplate("Punto", ConstruirPunto);
    juego->puntosGO = puntos;
    GameObject* explosion = GameObject::Create("Explosion");
    Dibujo(*explosion, Sprite::Emoji("💥", 1.3f), "Default", 20);
    // Starts hidden; ObjetivoAlcanzado moves this one object to each hit and shows it, as with the
    // "+1" below.
    explosion->SetActive(false);
    juego->explosionGO = explosion;
    GameObject* mas1 = GameObject::Create("Mas1");
    Dibujo(*mas1, Sprite::Text("+1", {0.9f, 0.6f}), "Default", 21);
    mas1->SetActive(false);
    juego->mas1GO = mas1;
    juego->sonidoExplosion = Comun::Fuente(*controlador, "G026_Explosion");
    auto* pool = GameObject::Create("PoolMisiles")->AddComponent<PoolMisiles>();
    pool->prefabElementoPool = scene.AddTemplate("Misil", ConstruirMisil);
    pool->elementosGO = GameObject::Create("Misiles");
}
