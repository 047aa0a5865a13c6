/*
 * Supplies the runner engine with this game's record and sets up the collision layers when the
 * controller wakes.
 */
#include "games/section_runners/041_BolaSaltarina/G041_BolaSaltarina.h"

#include "games/section_runners/041_BolaSaltarina/TramosG041.h"

namespace N041_BolaSaltarina {

const Comun::FichaJuego& G041_BolaSaltarina::Ficha() const {
    static const Comun::FichaJuego ficha = FichaCarrera(kJuegoID);
    return ficha;
}

void G041_BolaSaltarina::AlDespertar() {
    // Runs before ConfigurarCapas overwrites the floor and ceiling masks.
    GuardarCapas();
    TramosG041::ConfigurarCapas();
    MotorRunner::AlDespertar();
}

}  // namespace N041_BolaSaltarina
