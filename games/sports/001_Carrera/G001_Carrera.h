#pragma once
// Main controller of the tap race: the runners stand in a column at the right edge; every press of a
// player's button moves his runner a step to the left (holding does nothing more); the first past
// the finish line near the left edge ends the race. Device only, no bots, no clock.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
}

namespace N001_Carrera {

class G001_Carrera : public Comun::Juego<G001_Carrera> {
public:
    static constexpr int kJuegoID = 1;
    static constexpr float kPaso = 0.1f;
    static constexpr float kMargenMeta = 0.4f;
    static inline engine::Ref<G001_Carrera> instance;

    const Comun::FichaJuego& Ficha() const override;

    engine::Ref<engine::GameObject> metaGO;
    // The button was held in the previous frame.
    std::vector<bool> avances;
    float bordeIzquierdo = 0;
    float bordeDerecho = 0;
    float meta = 0;
    engine::Ref<engine::AudioSource> audioS;

    // The runner's x, the race's one measure.
    float X(int n) const;
    void FinJuego();

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;

private:
    void Colocar();
};

}  // namespace N001_Carrera
