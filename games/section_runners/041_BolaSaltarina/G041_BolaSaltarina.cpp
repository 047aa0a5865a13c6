#include "games/section_runners/041_BolaSaltarina/G041_BolaSaltarina.h"

#include "games/section_runners/041_BolaSaltarina/TramosG041.h"

namespace N041_BolaSaltarina {

void G041_BolaSaltarina::Awake() {
    if (instance && instance.Get() != this) {
        MotorRunner::Awake();  // the engine's own check removes the copy
        return;
    }
    instance = this;
    capasAnteriores_ = TramosG041::ConfigurarCapas();
    MotorRunner::Awake();
}

void G041_BolaSaltarina::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
        TramosG041::RestaurarCapas(capasAnteriores_);
    }
    MotorRunner::OnDestroy();
}

}  // namespace N041_BolaSaltarina
