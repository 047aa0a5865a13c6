#pragma once
// Main controller of the circuit race: every player steers a car round a track with his stick; an
// ordered chain of checkpoints counts a lap when the finish line is crossed after all the others in
// order. The first car to finish the laps ends the race; the others rank by laps left, then by
// checkpoints passed. Device only, no bots, no clock.
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Object.h"

namespace engine {
class AudioSource;
}

namespace N009_Circuito {

class Coche;

class G009_Circuito : public Comun::Juego<G009_Circuito> {
public:
    static constexpr int kJuegoID = 9;
    static inline engine::Ref<G009_Circuito> instance;

    const Comun::FichaJuego& Ficha() const override;

    engine::Ref<engine::GameObject> CajasSalidaGO;
    engine::Ref<engine::GameObject> puntosControlGO;
    std::vector<bool> inicieCarrera;
    std::vector<int> pasoActual;
    std::vector<int> vueltas;
    engine::Ref<engine::AudioSource> audioS;
    int numeroVueltas = 3;

    Coche* CocheDe(int n) const;
    int NumeroPuntosControl() const;
    // The standings score: fewer laps left first, then more checkpoints passed.
    float Puntuacion(int n) const;
    void PasoPuntoControl(int coche, int punto);
    void FinJuego();

protected:
    void AlDespertar() override;
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
    void EscribirPosicionesFin() override;
};

}  // namespace N009_Circuito
