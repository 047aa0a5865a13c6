#pragma once
// Rock dodging in a round arena: rocks launched from a ring outside fly in, pulled to the centre, and
// kill the figure they touch. No clock and no score: Device ends when at most one person is left (bots
// do not count), Single is won when the five bots are dead and lost at the person's own death.
#include "games/common/JuegoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace N010_Rocas {

class G010_Rocas : public Comun::Juego<G010_Rocas> {
public:
    static constexpr int kJuegoID = 10;
    static constexpr const char* kTagJugador = "G010_Jugador";
    // The starting ring, and the ring the rocks are launched from.
    static constexpr float kRadioSalida = 2.f;
    static constexpr float kRadioLanzamiento = 7.f;

    static inline engine::Ref<G010_Rocas> instance;

    const Comun::FichaJuego& Ficha() const override;

    engine::TemplateRef plantillaObstaculo;
    // Its children are the rocks in flight.
    engine::Ref<engine::GameObject> obstaculosGO;
    float proximoObstaculo = 0;
    // Grows by the frame time of each frame that launches a rock; shortens the wait between rocks.
    float contadorTiempo = 0;

    // A death: the figure's seat drops out and the game decides its end.
    void Morir(int player);
    void FixedUpdate() override;

protected:
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    bool DebeTerminar() const override;

private:
    void SpawnObstaculo();
    int HumanosVivos() const;
    bool muertoEsHumano_ = false;
};

}  // namespace N010_Rocas
