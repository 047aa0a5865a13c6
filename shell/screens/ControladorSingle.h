#pragma once
// A plain list of the Single games: one tile per game (named with its id, with its picture and no
// player range), the player count, and an icon for how the game is chosen.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace shell {

class ControladorSingle : public engine::Component {
public:
    // Same layout as the game list's tiles.
    engine::TemplateRef plantillaJuego;
    engine::Ref<engine::GameObject> contenedorJuegosGO;
    engine::Ref<engine::Text> txtNumeroJugadores;
    engine::Ref<engine::Image> icoTipoJuego;
    // By the way a game is chosen: picked, random, tournament.
    std::vector<engine::Sprite> iconosTipoJuego;

    void Start() override;
};

}  // namespace shell
