/*
 * Runs the race on three vectors indexed by player number, which AlEmpezar sizes before play.
 * Stick directions go out to the cars in ActualizarJuego, and checkpoint entries come back through
 * PasoPuntoControl, which advances the car's step, takes off laps and ends the race. Puntuacion
 * folds laps and steps into one number for the final standings.
 */
#include "games/sports/009_Circuito/G009_Circuito.h"

#include "framework/state/VariablesGlobales.h"
#include "games/common/JuegoComun.h"
#include "games/sports/009_Circuito/Coche.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace N009_Circuito {

const Comun::FichaJuego& G009_Circuito::Ficha() const {
    static const Comun::FichaJuego ficha{
        .id = kJuegoID,
        // No bots: no free places for them.
        .plazas = {.plazasDevice = 0},
        .prefijoNombre = "Coche",
        .forma = Comun::FormaPosiciones::CuentaMayorPrimero,
        .puntuacionOculta = true,
        .contarPuntuacionTorneo = true,
        .continuable = false,
        .conBot = false,
        .finConQuedan = -1,
    };
    return ficha;
}

void G009_Circuito::AlDespertar() {
    audioS = GetComponent<engine::AudioSource>();
    numeroVueltas = Comun::Globales().G009_Vueltas;
}

Coche* G009_Circuito::CocheDe(int n) const { return JugadorComo<Coche>(n); }

int G009_Circuito::NumeroPuntosControl() const { return puntosControlGO ? puntosControlGO->transform().childCount() : 0; }

void G009_Circuito::PrepararJugador(int n, engine::GameObject& go) {
    // A player without a starting box of his own keeps the position he was created with.
    if (!CajasSalidaGO || n >= CajasSalidaGO->transform().childCount()) return;
    const engine::Transform& caja = *CajasSalidaGO->transform().GetChild(n);
    go.transform().SetPosition(caja.position());
    go.transform().SetRotation(caja.rotation());
}

void G009_Circuito::AlEmpezar() {
    const int n = Total();
    inicieCarrera.assign(size_t(n), false);
    pasoActual.assign(size_t(n), 0);
    // Laps count down from numeroVueltas to 0, and the points are kept equal to the laps left.
    vueltas.assign(size_t(n), numeroVueltas);
    for (int i = 0; i < n; ++i) FijarPuntos(i, float(numeroVueltas));
}

void G009_Circuito::ActualizarJuego() {
    for (int i = 0; i < Total(); ++i)
        if (Coche* coche = CocheDe(i)) coche->direccion = Direccion(i);
}

void G009_Circuito::PasoPuntoControl(int coche, int punto) {
    if (!jugando || coche < 0 || coche >= Total()) return;
    const size_t c = size_t(coche);
    // The first checkpoint a car touches only starts it.
    if (!inicieCarrera[c]) {
        inicieCarrera[c] = true;
        pasoActual[c] = 0;
        return;
    }
    const int siguiente = pasoActual[c] + 1;
    if (punto != 0) {
        // Checkpoints count only in order: at step 3 only number 4 is taken, so skipping one or
        // driving back changes nothing.
        if (punto == siguiente) pasoActual[c] = siguiente;
        return;
    }
    // The finish line counts only after every checkpoint of the lap.
    if (siguiente != NumeroPuntosControl()) return;
    // With twelve checkpoints a lap closes at step 11, since 11 + 1 equals the count.
    vueltas[c]--;
    FijarPuntos(coche, float(vueltas[c]));
    if (Coche* car = CocheDe(coche)) car->NuevaVuelta();
    if (vueltas[c] <= 0) {
        FinJuego();
        return;
    }
    // The finish line is step 0 of the next lap, so checkpoint 1 is expected next.
    pasoActual[c] = 0;
}

float G009_Circuito::Puntuacion(int n) const {
    if (n < 0 || n >= int(vueltas.size())) return 0;
    // A lap weighs 50, more than the 11 steps a lap of twelve checkpoints can give: 2 laps left at
    // step 3 is 99903, while 1 lap left at step 0 is 99950 and ranks ahead.
    return float(pasoActual[size_t(n)] - 50 * vueltas[size_t(n)] + 100000);
}

void G009_Circuito::EscribirPosicionesFin() {
    std::vector<Comun::Puntuacion> enOrden;
    for (int n : Humanos()) enOrden.push_back({n, Puntuacion(n)});
    Comun::EscribirPosiciones(Comun::Globales(), kJuegoID, enOrden,
                              {.voltear = true, .puntuacionOculta = true, .contarPuntuacionTorneo = true});
}

void G009_Circuito::FinJuego() {
    engine::Log::Message("FIN JUEGO");
    Terminar();
}

}  // namespace N009_Circuito
