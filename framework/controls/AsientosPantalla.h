#pragma once
// Builds the six seats of a game screen in code: a container over the whole canvas whose child k is
// slot k. Slots 0-2 sit along the bottom edge (left, middle, right) and 3-5 along the top edge (right,
// middle, left), turned to face the players there, each within a thumb's reach of its edge.
#include <string>

#include "framework/controls/ControlBotones.h"
#include "framework/controls/ControlJoystick.h"
#include "framework/scoreboards/Marcadores.h"
#include "platform/core/Transform.h"
#include "platform/core/Types.h"

class AsientosPantalla {
public:
    // Sizes and insets in canvas units (1920x1080 reference); insets are from the seat's corner or edge.
    static constexpr float kLadoBoton = 200.f;
    static constexpr engine::Vector2 kMargenBoton{170.f, 200.f};
    static constexpr float kLadoJoystick = 300.f;
    static constexpr float kLadoMando = 120.f;
    static constexpr engine::Vector2 kMargenJoystick{210.f, 230.f};
    static constexpr engine::Vector2 kTamanoMarcador{180.f, 48.f};

    static ControlBotones* CrearBotones(engine::Transform& lienzo, const std::string& nombre = "ControlBotones");
    static ControlJoystick* CrearJoysticks(engine::Transform& lienzo, const std::string& nombre = "ControlJoystick");
    static Marcadores* CrearMarcadores(engine::Transform& lienzo, const std::string& nombre = "Marcadores");

    // Where a slot hangs on the screen (fraction of the canvas) and how far it is turned (degrees).
    static engine::Vector2 Ancla(int asiento);
    static float Giro(int asiento);
    // A slot's offset from its anchor, for an inset measured along (x) and away from (y) its edge.
    static engine::Vector2 Desplazamiento(int asiento, engine::Vector2 margen);
};
