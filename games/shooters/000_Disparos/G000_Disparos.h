#pragma once
// The one-button elimination shooter: each player spins on the spot, a press fires one bullet and
// holding moves forward, each release reverses the spin; one hit puts a player out and the last one
// left wins. Device only, two to six players, no bots, no clock.
#include <array>
#include <vector>

#include "games/common/JuegoBase.h"
#include "platform/core/Types.h"

namespace N000_Disparos {

class Jugador;

class G000_Disparos : public Comun::Juego<G000_Disparos> {
public:
    static constexpr int kJuegoID = 0;
    static inline engine::Ref<G000_Disparos> instance;

    // The parent of the four walls (top, bottom, left, right), set in the scene.
    engine::Ref<engine::GameObject> bordesGO;
    // Each player's ship, by player number.
    std::vector<engine::Ref<N000_Disparos::Jugador>> jugadores;

    const Comun::FichaJuego& Ficha() const override;

    // Where each of n players starts (the six-player list moved about for fewer).
    static std::vector<engine::Vector2> PosicionesSalida(int n);
    // A player was hit: out once, and the game ends when one is left.
    void JugadorFuera(int numero);
    void FinJuego() { Terminar(); }

protected:
    void PrepararJugador(int n, engine::GameObject& go) override;
    void AlEmpezar() override;
    void ActualizarJuego() override;
};

}  // namespace N000_Disparos
