/*
 * Builds the countdown's tabs on a canvas and hands back their texts, which start empty for the
 * caller to fill. CrearCuentaAtras calls CrearSegundero once per long side.
 */
#include "games/common/PanelCuentaAtras.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/Widgets.h"

namespace Comun {

engine::Text* CrearSegundero(engine::Transform& lienzo, const char* nombre, engine::Vector2 ancla,
                             engine::Vector2 posicion, float giro) {
    shell::Ancla sitio;
    // Equal anchors pin the tab to one point, so its size stays fixed instead of stretching with
    // the canvas.
    sitio.min = sitio.max = ancla;
    sitio.posicion = posicion;
    sitio.tamano = {180, 66};
    engine::Image* fondo = shell::Widgets::Panel(nombre, lienzo, sitio, engine::Color(0, 0, 0, 0.55f), 0.5f);
    fondo->raycastTarget = false;
    // The icon and the text are children of the tab, so they turn with it.
    fondo->transform().SetLocalRotation(engine::Quat::Euler(0, 0, giro));
    shell::Widgets::Emoji("Reloj", fondo->transform(), shell::Ancla::Punto({0, 0.5f}, {12, 0}, {46, 46}), "⏱️");
    return shell::Widgets::Texto("Segundos", fondo->transform(), shell::Ancla::Region({0, 0}, {1, 1}, 64, 10, 0, 0), "",
                                 44, engine::TextAlign::MiddleCenter, engine::Color::white());
}

std::array<engine::Ref<engine::Text>, 2> CrearCuentaAtras(engine::Transform& lienzo, float margen) {
    // The offsets have opposite signs so that, after the half turn, each tab lies to the right of
    // centre for the players on its own side.
    return {CrearSegundero(lienzo, "Segundero1", {0.5f, 0}, {margen, 46}, 0),
            CrearSegundero(lienzo, "Segundero2", {0.5f, 1}, {-margen, -46}, 180)};
}

}  // namespace Comun
