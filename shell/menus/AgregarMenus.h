#pragma once
// Adds to a game scene everything the shell gives it: the global object of the run (when the app
// started on this scene) and the in-game menu MenuJuegos with its pause button, panels and buttons.
// Call it first in a game scene's builder, before the game's own objects read the global state.
#include "platform/core/Scene.h"
#include "platform/core/Types.h"

namespace shell {

class MenuJuegos;

// Sorting order of the menu's canvas: over the game's own canvases, under the advert card.
inline constexpr int kOrdenCanvasMenu = 1000;

MenuJuegos* AgregarMenus(engine::Scene& scene);

// Moves the pause button to another point of the screen's edge (anchor fractions: (0, 0.5) is the
// middle of the left edge, where it starts; (1, 0.5) the middle of the right edge), inset as there.
// For a game whose play runs along the left edge.
void ColocarBotonPausa(MenuJuegos& menu, engine::Vector2 ancla);

}  // namespace shell
