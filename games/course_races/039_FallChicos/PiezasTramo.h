#pragma once
// The building blocks of the race's section templates: floors (named with their carry velocity),
// walls and moving obstacles on the obstacle layers, checkpoints and waypoint lists, in section
// coordinates (the section's right edge at x 0, the course running toward -x).
#include <array>
#include <string>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Types.h"
#include "platform/render/Painter.h"

namespace N039_FallChicos {

class NodosPath;
class PuntoControl;
class TramoGenerico;

class PiezasTramo {
public:
    // Physics layers of the race.
    static constexpr int kCapaSuelo = engine::Layers::miLayer0;
    static constexpr int kCapaObstaculos = engine::Layers::miLayer1;
    static constexpr int kCapaPelotas = engine::Layers::miLayer2;
    // Humans meet everyone; bots pass through each other, so a crowd never locks round a waypoint.
    static constexpr int kCapaJugadores = engine::Layers::miLayer3;
    static constexpr int kCapaBots = engine::Layers::Default;
    static constexpr int kCapaControl = engine::Layers::miLayer4;
    // Drawing order: water far behind, fallen runners, floor, obstacles and runners, labels.
    static constexpr const char* kOrdenAgua = "Fondo-9";
    static constexpr const char* kOrdenSuelo = "Fondo-2";
    static constexpr const char* kOrdenMarcas = "Fondo-1";
    static constexpr const char* kOrdenObstaculos = "Default";
    static constexpr const char* kOrdenEtiquetas = "Frente+1";
    static constexpr const char* kOrdenNubes = "Frente+5";

    // Which layers meet: floors, checkpoints and balls only where the race needs them (the controller
    // keeps the matrix as it was in a Comun::GuardaCapas).
    static void ConfigurarCapas();

    static engine::GameObject& Grupo(engine::GameObject& padre, const std::string& nombre,
                                     engine::Vector2 posicion = {0, 0});
    // A floor piece: a drawn box and a trigger box on the floor layer; the name carries its velocity.
    static engine::GameObject& Suelo(engine::GameObject& padre, engine::Vector2 centro, engine::Vector2 tamano,
                                     engine::Color color, float grados = 0, const std::string& nombre = "0,0_suelo");
    // A floor strip from one point to another (the bends of winding paths), with its ends overlapping.
    static engine::GameObject& SueloEntre(engine::GameObject& padre, engine::Vector2 desde, engine::Vector2 hasta,
                                          float ancho, engine::Color color);
    // A solid box on the obstacle layer.
    static engine::GameObject& Muro(engine::GameObject& padre, engine::Vector2 centro, engine::Vector2 tamano,
                                    engine::Color color, float grados = 0, const std::string& nombre = "Muro");
    // A rotator named by its speed, with a bar of this length turning about its centre.
    static engine::GameObject& Giratorio(engine::GameObject& padre, engine::Vector2 centro, float gradosPorSegundo,
                                         float largo, engine::Color color);
    // A barrier across a lane: open look on itself, closed look on its child 0, its collider switched.
    static engine::GameObject& Barrera(engine::GameObject& padre, engine::Vector2 centro, engine::Vector2 tamano);
    // A moving floor: child 0 the floor (renamed with its velocity when made), child 1 the flow arrow.
    static engine::GameObject& SueloDinamico(engine::GameObject& padre, engine::Vector2 centro, engine::Vector2 tamano,
                                             const std::string& rangos);
    // A ball for the launcher: hidden, a dynamic body on the ball layer.
    static engine::GameObject& Pelota(engine::GameObject& lanzador, float radio);
    // Decoration without physics.
    static engine::GameObject& Dibujo(engine::GameObject& padre, engine::Vector2 centro, engine::Vector2 tamano,
                                      engine::Color color, const char* orden = kOrdenMarcas,
                                      engine::ShapeKind forma = engine::ShapeKind::Rectangle);
    static engine::GameObject& Emoji(engine::GameObject& padre, engine::Vector2 centro, const std::string& emoji,
                                     float tamano, const char* orden = kOrdenMarcas);
    static engine::GameObject& Letrero(engine::GameObject& padre, engine::Vector2 centro, const std::string& texto,
                                       engine::Vector2 caja, engine::Color color);

    // The section's waypoint list and its nodes (with their invisible markers).
    static NodosPath& Nodos(engine::GameObject& tramo, int numTramo, const std::vector<engine::Vector2>& puntos);
    // A checkpoint across the whole band at this x, resuming bots from the list's first node.
    static PuntoControl& Control(engine::GameObject& tramo, float x, NodosPath& nodos);
    static TramoGenerico& Generico(engine::GameObject& tramo);

    // Floor colours by section, so neighbours read apart.
    static engine::Color ColorSuelo(int variante);
};

}  // namespace N039_FallChicos
