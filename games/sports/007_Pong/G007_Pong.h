#pragma once
// Main controller of the ring pong: every player's goal stands on a ring around the centre with his
// paddle sliding before it on one button; one ball that keeps speeding up; the fewest goals let in
// when the clock runs out wins. Device only, no bots.
#include <vector>

#include "games/common/DireccionUnBoton.h"
#include "games/common/JuegoBase.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Types.h"

namespace engine {
class AudioSource;
}

namespace N007_Pong {

class Bola;

class G007_Pong : public Comun::Juego<G007_Pong> {
public:
    static constexpr int kJuegoID = 7;
    static constexpr float kRadioPorterias = 3.7f;
    static constexpr float kRadioJugadores = 3.1f;
    static inline engine::Ref<G007_Pong> instance;

    const Comun::FichaJuego& Ficha() const override;

    engine::Ref<Bola> bolaScript;
    engine::TemplateRef plantillaPorteria;
    engine::Ref<engine::GameObject> porteriasGO;
    std::vector<engine::Vector2> posicionesJugadores;
    std::vector<bool> jugadoresActivos;
    std::vector<Comun::DireccionUnBoton> sentidos;
    float radioAvance = 1;
    float velocidadJugadores = 4;
    engine::Ref<engine::AudioSource> audioS;

    // Goal j's angle on the ring, clockwise from up (360 / n in whole degrees).
    static float AnguloPorteria(int j, int n);
    void Gol(int i);
    void SaqueDeCentro();
    int Goles(int n) const { return int(Puntos(n)); }

protected:
    void AlDespertar() override;
    void AlEmpezar() override;
    void ActualizarJuego() override;

private:
    void ColocarPorterias();
    void ColocarJugadores();
};

}  // namespace N007_Pong
