#pragma once
// Main controller of the big-heads prototype (switched off in the catalogue): two-sided football of
// jumping players who kick the ball with a foot, each with his stick. The scores are shown and stay
// 0: no goal, clock or end.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Object.h"

class Marcadores;

namespace N033_Cabezudos {

class G033_Cabezudos : public Comun::Juego<G033_Cabezudos> {
public:
    static constexpr int kJuegoID = 33;
    static inline engine::Ref<G033_Cabezudos> instance;

    const Comun::FichaJuego& Ficha() const override;

    engine::Ref<engine::GameObject> pelotaGO;
    // Every player's board, laid out for all of them.
    engine::Ref<Marcadores> marcadoresJugadores;
    std::vector<int> arrayPuntos;

    // Where player n starts (x; all at y -1).
    static float XInicio(int n);

protected:
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
};

}  // namespace N033_Cabezudos
