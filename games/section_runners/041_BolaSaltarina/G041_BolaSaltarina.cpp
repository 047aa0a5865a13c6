#include "games/section_runners/041_BolaSaltarina/G041_BolaSaltarina.h"

#include "games/common/SingletonEscena.h"
#include "games/section_runners/041_BolaSaltarina/TramosG041.h"

namespace N041_BolaSaltarina {

void G041_BolaSaltarina::Awake() {
    if (!Comun::RegistrarInstancia(instance, this)) return;
    capas_.emplace();
    TramosG041::ConfigurarCapas();
    MotorRunner::Awake();
}

void G041_BolaSaltarina::OnDestroy() {
    capas_.reset();
    Comun::SoltarInstancia(instance, this);
    MotorRunner::OnDestroy();
}

}  // namespace N041_BolaSaltarina
