#pragma once
// The picture of every game id, drawn rather than captured: a card in the game's colour, a lighter
// shape and the game's emoji. The game list and the options screen paint tiles with it.
#include <string>

#include "platform/core/Types.h"
#include "platform/render/Painter.h"
#include "platform/ui/Image.h"

namespace shell {

struct Emblema {
    engine::Color fondo;
    engine::Color acento;
    engine::ShapeStyle forma;
    std::string emoji;
};

class EmblemasJuegos {
public:
    static constexpr int kNumeroJuegos = 45;

    // The emblem of a game id (0-44); any other id gets a plain grey one with a question mark.
    static Emblema De(int juegoID);
    // Makes `imagen` the emblem's shape and puts the emoji on it as its last child.
    static void Pintar(engine::Image& imagen, int juegoID, float ladoEmoji);
    // "039_FallChicos" reads "Fall Chicos": the catalogue name without its number, words split.
    static std::string Titulo(const std::string& nombreJuego);
};

}  // namespace shell
