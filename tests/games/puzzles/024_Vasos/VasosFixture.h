#pragma once
// The cup shell game's scene in Single or Device, with the cups, the pointers and a pilot that knows
// where each ball went.
#include "framework/controls/ControlBotones.h"
#include "games/puzzles/024_Vasos/BuildG024Scene.h"
#include "games/puzzles/024_Vasos/G024_Vasos.h"
#include "games/puzzles/024_Vasos/PlayerVaso.h"
#include "games/puzzles/024_Vasos/Vaso.h"
#include "platform/core/Transform.h"
#include "tests/games/support/EscenaJuegoFixture.h"

namespace G024_Vaso {

class VasosFixture : public testing_support::EscenaJuegoFixture<G024_Vasos> {
protected:
    using Estado = G024_Vasos::EstadoJuego;
    VasosFixture() : EscenaJuegoFixture("G024_Vasos", BuildG024Scene) {}
    G024_Vasos& Juego() override { return *G024_Vasos::instance; }

    Vaso& Cup(int k) { return *Juego().arrayVasos[size_t(k)]; }
    bool HastaEstado(Estado estado, float segundos = 30) {
        return CorrerHasta([&] { return Juego().estadoJuego == estado; }, segundos);
    }
    // The column of the cup that holds a player's ball.
    int ColumnaDe(int jugador) {
        for (int k = 0; k < G024_Vasos::kVasos; ++k)
            if (Cup(k).playerPelota == jugador) return Cup(k).origen;
        return -1;
    }
    void Tocar(int asiento) {
        Pulsar(asiento);
        StepFrames(2);
        Soltar(asiento);
        StepFrames(2);
    }
    // In the guessing phase: moves a player's pointer to a column by presses.
    void Apuntar(int jugador, int columna) {
        for (int k = 0; k < columna; ++k) Tocar(jugador);
    }
    // Plays a round out: waits for the guessing, points each player (right or at column 0), waits for the opening.
    void JugarRonda(const std::vector<bool>& aciertan) {
        ASSERT_TRUE(HastaEstado(Estado::indicarSolucion));
        for (size_t n = 0; n < aciertan.size(); ++n)
            if (aciertan[n]) Apuntar(int(n), ColumnaDe(int(n)));
        ASSERT_TRUE(HastaEstado(Estado::mostrarSolucion, 8));
    }
};

}  // namespace G024_Vaso
