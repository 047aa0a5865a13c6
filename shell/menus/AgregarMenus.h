#pragma once
// Adds to a game scene everything the shell gives it: the global object of the run (when the app
// started on this scene) and the in-game menu MenuJuegos with its pause button, panels and buttons.
// Call it first in a game scene's builder, before the game's own objects read the global state.
#include "platform/core/Scene.h"

namespace shell {

class MenuJuegos;

// Sorting order of the menu's canvas: over the game's own canvases, under the advert card.
inline constexpr int kOrdenCanvasMenu = 1000;

MenuJuegos* AgregarMenus(engine::Scene& scene);

}  // namespace shell
