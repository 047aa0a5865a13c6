#pragma once
// The building blocks of the race's scene: the collision layers, the floor and ceiling strips, the
// obstacles, sprint pads and portals the section templates are made of, with their looks.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Types.h"

namespace N027_GravityRun {

class PiezasG027 {
public:
    // The solid track (floors, ceilings, obstacles) that runners stand on and bots look out for.
    static constexpr const char* kCapaPista = "miLayer0";
    // Runners: they pass through one another.
    static constexpr const char* kCapaJugadores = "miLayer2";
    // The runners' ground sensors: they touch the track and other runners only.
    static constexpr const char* kCapaSensor = "miLayer3";
    // Pads and portals: they react to runners only.
    static constexpr const char* kCapaDisparadores = "miLayer4";

    // Drawing order, back to front.
    static constexpr const char* kOrdenFondo = "Fondo-9";
    static constexpr const char* kOrdenPista = "Fondo-2";
    static constexpr const char* kOrdenPads = "Fondo-1";
    static constexpr const char* kOrdenObstaculos = "Default";
    static constexpr const char* kOrdenJugadores = "Frente+1";
    static constexpr const char* kOrdenMarcas = "Frente+3";

    // The band: floor strip from -5 to -4, ceiling strip from 4 to 5.
    static constexpr float kBordeBanda = 4.f;
    static constexpr float kGrosorBanda = 1.f;

    // Sets which of the race's layers collide (the controller keeps the matrix as it was).
    static void ConfigurarCapas();
    static int Capa(const char* nombre);

    // An empty child at a place in its parent.
    static engine::GameObject& Hijo(engine::GameObject& padre, const std::string& nombre, engine::Vector2 posicion);
    // A solid strip of floor (techo false) or ceiling from x0 to x1.
    static engine::GameObject& Banda(engine::GameObject& padre, float x0, float x1, bool techo);
    // A solid block on the track layer, drawn as a rounded box of a colour.
    static engine::GameObject& Bloque(engine::GameObject& padre, const std::string& nombre, engine::Vector2 centro,
                                      engine::Vector2 tamano, engine::Color color);
    // A sprint pad (trigger) and a portal (trigger) under a group.
    static engine::GameObject& Pad(engine::GameObject& padre, engine::Vector2 posicion);
    static engine::GameObject& PortalEn(engine::GameObject& padre, engine::Vector2 posicion);
    // An emoji drawn on a part, for its look only.
    static void Adorno(engine::GameObject& padre, const std::string& emoji, float tamano, engine::Vector2 posicion = {0, 0},
                       const char* orden = kOrdenObstaculos, int orderInLayer = 2);

    static engine::Color ColorPista();
    static engine::Color ColorPeligro();
};

}  // namespace N027_GravityRun
