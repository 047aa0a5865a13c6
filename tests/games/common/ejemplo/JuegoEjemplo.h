#pragma once
// The example game of the game-writing guide, compiled and played by the tests so it cannot drift:
// every seat taps its button, each press is a point, the most points when the clock runs out wins.
// It borrows the catalogue row of game 6 (1-6 players, bots, Single levels).
#include <vector>

#include "games/common/JuegoBase.h"

namespace NEjemplo {

class JuegoEjemplo : public Comun::Juego<JuegoEjemplo> {
public:
    static constexpr int kJuegoID = 6;
    static inline engine::Ref<JuegoEjemplo> instance;

    const Comun::FichaJuego& Ficha() const override;

    // Game time of each seat's next bot tap.
    std::vector<float> proximoToqueBot;

protected:
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void FinTiempo() override;

private:
    // The bot's tap: more often at higher levels.
    void IA_Update(int n);
    std::vector<bool> pulsadoAntes_;
};

}  // namespace NEjemplo
