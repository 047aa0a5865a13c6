#pragma once
// Main controller of the volleyball prototype (switched off in the catalogue): players walk and jump
// on the two sides of a net with their sticks and a player moving up lifts the ball. No score, no
// clock, no end; the bots stand still.
#include "games/common/JuegoBase.h"
#include "platform/core/Object.h"

namespace N020_Voleibol {

class G020_Voleibol : public Comun::Juego<G020_Voleibol> {
public:
    static constexpr int kJuegoID = 20;
    static constexpr float kXInicio = 2;
    static inline engine::Ref<G020_Voleibol> instance;

    const Comun::FichaJuego& Ficha() const override;

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
};

}  // namespace N020_Voleibol
