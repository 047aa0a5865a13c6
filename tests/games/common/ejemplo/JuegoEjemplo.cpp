/*
 * Runs a tapping contest on top of the shared game base. Each frame turns fresh human presses and
 * timed bot taps into points, and the end of the clock leads to the ranking or to the Single
 * result. The per-seat vectors are sized at the start, before the update indexes them.
 */
#include "tests/games/common/ejemplo/JuegoEjemplo.h"

#include "framework/state/VariablesGlobales.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace NEjemplo {

const Comun::FichaJuego& JuegoEjemplo::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        .plazas = {.botsSingle = 1},
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = false,
        .contarPuntuacionTorneo = true,
        .finConQuedan = -1,
        .cuentaAtras = {.limite = [](const VariablesGlobales&) { return 10.f; }, .ocultaEnSingle = 1},
    };
    return ficha;
}

// With false as the start value, a button already held on the first update scores one point.
void JuegoEjemplo::AlEmpezar() {
    proximoToqueBot.assign(size_t(Total()), 0.f);
    pulsadoAntes_.assign(size_t(Total()), false);
}

void JuegoEjemplo::ActualizarJuego() {
    for (int n = 0; n < Total(); ++n) {
        if (EsBot(n)) {
            IA_Update(n);
            continue;
        }
        // A point on each press, not for holding.
        const bool pulsado = Pulsado(n);
        if (pulsado && !pulsadoAntes_[size_t(n)]) SumarPuntos(n, 1);
        pulsadoAntes_[size_t(n)] = pulsado;
    }
}

void JuegoEjemplo::IA_Update(int n) {
    if (engine::Time::time() <= proximoToqueBot[size_t(n)]) return;
    SumarPuntos(n, 1);
    // Level 1 gives a pause of 0.5 to 1 s, level 5 one of 0.1 to 0.2 s.
    const float pausa = 0.5f / float(plazas().nivel);
    proximoToqueBot[size_t(n)] = engine::Time::time() + engine::Random::Range(pausa, 2 * pausa);
}

void JuegoEjemplo::FinTiempo() {
    if (!EsSingle()) {
        Terminar();
        return;
    }
    // Single: player 0 wins with more points than every bot.
    for (int n = 1; n < Total(); ++n)
        if (Puntos(n) >= Puntos(0)) {
            // True reports a loss, and a tie is one: 5 points against a bot's 5 ends here.
            FinSingle(true);
            return;
        }
    FinSingle(false);
}

}  // namespace NEjemplo
