/*
 * Assembles section pieces from plain objects: a helper makes a child at a local position, gives
 * it a layer, sprite and collider where needed, and returns it for the caller to extend. Object
 * names carry data here: a floor's name holds the velocity that the runner's floor probe parses,
 * while rotators and moving floors put a speed or ranges in front of theirs. The layers assigned
 * must agree with the collision masks of ConfigurarCapas and with the cast masks the runners build
 * in Start. Child order matters as well, since barriers, moving floors and waypoint lists are read
 * by child position.
 */
#include "games/course_races/039_FallChicos/PiezasTramo.h"

#include <cmath>

#include "games/course_races/039_FallChicos/NodoPath.h"
#include "games/course_races/039_FallChicos/NodosPath.h"
#include "games/course_races/039_FallChicos/PuntoControl.h"
#include "games/course_races/039_FallChicos/TramoGenerico.h"
#include "platform/core/Layers.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace N039_FallChicos {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// The sorting order only ranks sprites within the same sorting layer; on the obstacle layer walls
// use 5, the rotator's hub 6 and balls 7.
engine::SpriteRenderer& Pintar(GameObject& go, const engine::Sprite& sprite, const char* orden, int sortingOrder = 0) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingLayerName = orden;
    renderer->sortingOrder = sortingOrder;
    return *renderer;
}

// Position and angle are local to the parent, so a piece follows its section or rotator when that
// moves.
GameObject& Hijo(GameObject& padre, const std::string& nombre, Vector2 posicion, float grados = 0) {
    GameObject* go = GameObject::Create(nombre, &padre.transform());
    go->transform().SetLocalPosition({posicion.x, posicion.y, 0});
    if (grados != 0) go->transform().SetLocalEulerAngles({0, 0, grados});
    return *go;
}
}  // namespace

// Sets up contacts between bodies only. The runners' floor probe filters by a mask of its own, so
// floors stay detectable although their collision mask is empty.
void PiezasTramo::ConfigurarCapas() {
    const int suelo = kCapaSuelo, obstaculos = kCapaObstaculos, pelotas = kCapaPelotas;
    const int jugadores = kCapaJugadores, bots = kCapaBots, control = kCapaControl;
    const int corredores = (1 << jugadores) | (1 << bots);
    // Floors are only probed, never touched.
    engine::Physics2D::SetLayerCollisionMask(suelo, 0);
    // Checkpoints answer to runners alone, so a passing ball or wall does not set them off.
    engine::Physics2D::SetLayerCollisionMask(control, corredores);
    // Balls also bounce off obstacles and off one another.
    engine::Physics2D::SetLayerCollisionMask(pelotas, corredores | (1 << obstaculos) | (1 << pelotas));
    engine::Physics2D::IgnoreLayerCollision(bots, bots);
}

Color PiezasTramo::ColorSuelo(int variante) {
    static const Color colores[] = {Color::FromBytes(250, 226, 160), Color::FromBytes(190, 232, 176),
                                    Color::FromBytes(244, 196, 214), Color::FromBytes(196, 214, 248),
                                    Color::FromBytes(236, 214, 250), Color::FromBytes(250, 210, 170)};
    // The absolute value comes before the unsigned cast, so negative variants stay in range: with
    // six colours, 7 gives entry 1 and -2 gives entry 2.
    return colores[size_t(std::abs(variante)) % std::size(colores)];
}

GameObject& PiezasTramo::Grupo(GameObject& padre, const std::string& nombre, Vector2 posicion) {
    return Hijo(padre, nombre, posicion);
}

// A custom name must start with the two velocity fields that NombreSuelo::Leer expects; the
// default name means a floor at rest.
GameObject& PiezasTramo::Suelo(GameObject& padre, Vector2 centro, Vector2 tamano, Color color, float grados,
                               const std::string& nombre) {
    GameObject& suelo = Hijo(padre, nombre, centro, grados);
    suelo.layer = kCapaSuelo;
    Pintar(suelo, engine::Sprite::RoundedRectangle(tamano, 0.08f, color), kOrdenSuelo);
    auto* caja = suelo.AddComponent<engine::BoxCollider2D>();
    caja->SetSize(tamano);
    // As a trigger the floor gives runners nothing to bump into; it exists to be found by their
    // box cast.
    caja->SetIsTrigger(true);
    return suelo;
}

// The strip is centred between the points and turned along them. From (0,0) to (-3,4) with width 1
// the distance is 5, so the strip is 6 long, centred on (-1.5,2) and turned about 127 degrees.
GameObject& PiezasTramo::SueloEntre(GameObject& padre, Vector2 desde, Vector2 hasta, float ancho, Color color) {
    const Vector2 tramo = hasta - desde;
    // Half a width extra at each end fills the corner where two strips meet at an angle; without
    // it a runner could find no floor in the bend.
    const float largo = engine::Vec2::Magnitude(tramo) + ancho;
    return Suelo(padre, (desde + hasta) * 0.5f, {largo, ancho}, color, engine::Mathf::Atan2Deg(tramo.y, tramo.x));
}

GameObject& PiezasTramo::Muro(GameObject& padre, Vector2 centro, Vector2 tamano, Color color, float grados,
                              const std::string& nombre) {
    GameObject& muro = Hijo(padre, nombre, centro, grados);
    muro.layer = kCapaObstaculos;
    Pintar(muro, engine::Sprite::RoundedRectangle(tamano, 0.15f, color), kOrdenObstaculos, 5);
    muro.AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
    return muro;
}

// The bar is centred on the axle object, so turning the axle swings both halves round the hub.
GameObject& PiezasTramo::Giratorio(GameObject& padre, Vector2 centro, float gradosPorSegundo, float largo, Color color) {
    // The cast drops the fraction toward zero: 45.9 is named 45_giratorio, so speeds are meant to
    // be whole degrees. The sign is kept, as in -90_giratorio.
    GameObject& eje = Hijo(padre, std::to_string(int(gradosPorSegundo)) + "_giratorio", centro);
    Muro(eje, {0, 0}, {largo, 0.22f}, color, 0, "Brazo");
    Pintar(Hijo(eje, "Eje", {0, 0}), engine::Sprite::Shape(engine::ShapeKind::Circle, {0.34f, 0.34f}, Color::FromBytes(60, 60, 70)),
           kOrdenObstaculos, 6);
    return eje;
}

// Made in the closed state: the red child is showing and the collider is solid. Opening takes two
// steps, hiding the child and disabling the collider, because the collider sits on the barrier
// itself.
GameObject& PiezasTramo::Barrera(GameObject& padre, Vector2 centro, Vector2 tamano) {
    GameObject& barrera = Hijo(padre, "Barrera", centro);
    barrera.layer = kCapaObstaculos;
    // Open: a faint line on the floor. Closed: a solid red gate.
    Pintar(barrera, engine::Sprite::RoundedRectangle(tamano, 0.3f, Color(0.2f, 0.7f, 0.3f, 0.45f)), kOrdenMarcas);
    barrera.AddComponent<engine::BoxCollider2D>()->SetSize(tamano);
    // Must stay the first child, since the closed look is found as child 0.
    GameObject& cerrada = Hijo(barrera, "Cerrada", {0, 0});
    Pintar(cerrada, engine::Sprite::RoundedRectangle(tamano, 0.3f, Color::FromBytes(220, 40, 40)), kOrdenObstaculos, 5);
    return barrera;
}

// The ranges go on the parent's name, while the floor inside starts with zero velocity until it is
// renamed. The floor has to be created before the arrow to remain child 0.
GameObject& PiezasTramo::SueloDinamico(GameObject& padre, Vector2 centro, Vector2 tamano, const std::string& rangos) {
    GameObject& cinta = Hijo(padre, rangos + "_cinta", centro);
    Suelo(cinta, {0, 0}, tamano, Color::FromBytes(150, 150, 170));
    // The arrow is sized from the shorter side so it fits either way round: a 3 by 2 floor gets an
    // arrow of 1.2.
    const float lado = std::min(tamano.x, tamano.y) * 0.6f;
    GameObject& flecha = Hijo(cinta, "Flecha", {0, 0});
    // Unrotated, the arrow's tip points toward +x.
    Pintar(flecha,
           engine::Sprite::Polygon({{-0.5f, 0.18f}, {0.05f, 0.18f}, {0.05f, 0.45f}, {0.5f, 0.f}, {0.05f, -0.45f},
                                    {0.05f, -0.18f}, {-0.5f, -0.18f}},
                                   {lado, lado}, Color(1, 1, 1, 0.7f)),
           kOrdenMarcas);
    return cinta;
}

GameObject& PiezasTramo::Pelota(GameObject& lanzador, float radio) {
    GameObject& pelota = Hijo(lanzador, "Pelota", {0, 0});
    pelota.layer = kCapaPelotas;
    // The drawn size is the diameter, so picture and collider match.
    Pintar(pelota, engine::Sprite::Emoji("⚽", radio * 2.f), kOrdenObstaculos, 7);
    auto* cuerpo = pelota.AddComponent<engine::Rigidbody2D>();
    // The course is seen from above, so gravity would pull balls sideways across it. With no drag
    // either, a ball keeps its launch speed until it hits something.
    cuerpo->SetGravityScale(0);
    cuerpo->SetMass(4);
    cuerpo->SetDrag(0);
    auto* circulo = pelota.AddComponent<engine::CircleCollider2D>();
    circulo->SetRadius(radio);
    circulo->SetSharedMaterial({0.f, 0.9f});
    // Hidden only once body and collider are configured; the ball stays out of play until it is
    // activated.
    pelota.SetActive(false);
    return pelota;
}

GameObject& PiezasTramo::Dibujo(GameObject& padre, Vector2 centro, Vector2 tamano, Color color, const char* orden,
                                engine::ShapeKind forma) {
    GameObject& dibujo = Hijo(padre, "Dibujo", centro);
    Pintar(dibujo, engine::Sprite::Shape(forma, tamano, color), orden);
    return dibujo;
}

GameObject& PiezasTramo::Emoji(GameObject& padre, Vector2 centro, const std::string& emoji, float tamano,
                               const char* orden) {
    GameObject& dibujo = Hijo(padre, "Emoji", centro);
    Pintar(dibujo, engine::Sprite::Emoji(emoji, tamano), orden, 2);
    return dibujo;
}

GameObject& PiezasTramo::Letrero(GameObject& padre, Vector2 centro, const std::string& texto, Vector2 caja, Color color) {
    GameObject& letrero = Hijo(padre, "Letrero", centro);
    // Order 3 keeps text above emojis (2) and plain drawings (0) on the markings layer.
    Pintar(letrero, engine::Sprite::Text(texto, caja, color), kOrdenMarcas, 3);
    return letrero;
}

// The order of the points becomes the order of the waypoints along the course.
NodosPath& PiezasTramo::Nodos(GameObject& tramo, int numTramo, const std::vector<Vector2>& puntos) {
    GameObject& lista = Hijo(tramo, "Nodos", {0, 0});
    for (Vector2 punto : puntos) {
        GameObject& nodo = Hijo(lista, "Nodo", punto);
        nodo.AddComponent<NodoPath>();
        Pintar(nodo, engine::Sprite::Shape(engine::ShapeKind::Circle, {0.2f, 0.2f}, Color::red()), kOrdenEtiquetas);
    }
    // Added after its waypoints exist, because registration walks the children and would find none
    // earlier.
    auto* nodos = lista.AddComponent<NodosPath>();
    nodos->numTramo = numTramo;
    return *nodos;
}

// Runners respawn at this object's position, which is the middle of the band at x. There must be
// floor at that spot, or the probe makes them fall again at once.
PuntoControl& PiezasTramo::Control(GameObject& tramo, float x, NodosPath& nodos) {
    GameObject& punto = Hijo(tramo, "PuntoControl", {x, 0});
    punto.layer = kCapaControl;
    auto* area = punto.AddComponent<engine::BoxCollider2D>();
    // Reaches 3.3 to either side of the centre line and is one unit deep along the course.
    area->SetSize({1.0f, 6.6f});
    area->SetIsTrigger(true);
    auto* control = punto.AddComponent<PuntoControl>();
    control->nodoPuntoControl = &nodos;
    return *control;
}

// Repeated calls on one section share a single component, so several pieces can add to it.
TramoGenerico& PiezasTramo::Generico(GameObject& tramo) {
    if (auto* existente = tramo.GetComponent<TramoGenerico>()) return *existente;
    return *tramo.AddComponent<TramoGenerico>();
}

}  // namespace N039_FallChicos
