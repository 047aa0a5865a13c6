#pragma once
// What every menu screen stands on: the global object, the UI, a camera with the menus' backdrop,
// the screen's canvas, and the navigation overlay on a canvas of its own above it.
#include "platform/ui/Canvas.h"
#include "shell/menus/MenuPrincipal.h"

namespace shell {

class EscenaMenu {
public:
    static constexpr int kOrdenNavegacion = 500;
    static constexpr int kOrdenModal = 600;

    // The screen's main canvas (order 0), on a camera clearing to the backdrop colour.
    static engine::Canvas* Preparar();
    // The overlay; build it after the screen so its buttons sit on top.
    static MenuPrincipal* AgregarNavegacion();
};

}  // namespace shell
