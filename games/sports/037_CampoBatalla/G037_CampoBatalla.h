#pragma once
// Main controller of the battlefield prototype (switched off in the catalogue): two people, each with
// a 7x7 board and three squad buttons; a tapped button places its squad's troops on the first free
// cell of its player's board and hides. Nothing moves or fights, and the game never ends. It skips
// the common start step: the standings are not renewed and no game is counted.
#include <array>
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace N037_CampoBatalla {

class PlayerBatalla;

class G037_CampoBatalla : public Comun::Juego<G037_CampoBatalla> {
public:
    static constexpr int kJuegoID = 37;
    // Cells a side of each board; player 1's board starts this many cells to the right.
    static constexpr int kLadoTablero = 7;
    static inline engine::Ref<G037_CampoBatalla> instance;

    // Scene references, set by the builder.
    engine::TemplateRef prefabTropa;
    engine::Ref<engine::GameObject> tropas0GO;
    engine::Ref<engine::GameObject> tropas1GO;
    engine::TemplateRef prefabEscuadron;
    engine::Ref<engine::GameObject> escuadron0GO;
    engine::Ref<engine::GameObject> escuadron1GO;

    int jugadoresTotales = 2;
    int jugadoresDevice = 2;
    int jugadoresBot = 0;
    std::array<engine::Ref<PlayerBatalla>, 2> arrayJugadores;
    // The squad icons; entry 0 serves both squad types.
    std::vector<engine::Sprite> sprEscuadrones;

    const Comun::FichaJuego& Ficha() const override;

    // Player n's, or null for a number that is not a player.
    PlayerBatalla* JugadorBatalla(int n) const;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
};

}  // namespace N037_CampoBatalla
